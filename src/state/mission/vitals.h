#pragma once

namespace zel {

/// What the referee asks of the life component on the player's object.
class Vitals {
public:
    virtual ~Vitals() = default;

    virtual bool hasDied() const = 0;
    virtual float lifeLeft() const = 0;
    /// The life that the mission began with, or that the last recovery gave.
    virtual float lifeTotal() const = 0;
};

/// What the referee asks of the battery on the player's object.
class Battery {
public:
    virtual ~Battery() = default;

    virtual float chargeLeft() const = 0;
};

}  // namespace zel
