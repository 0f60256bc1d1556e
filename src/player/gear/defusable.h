#pragma once

namespace zel {

/// A bomb, as the defuse dialog sees it.
class Defusable {
public:
    virtual ~Defusable() = default;

    virtual bool isDefused() const = 0;
    /// Stops it for good, unless it has already gone off.
    virtual void defuse() = 0;
};

}  // namespace zel
