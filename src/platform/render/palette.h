#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/content/data.h"

namespace zel {

struct Paint {
    Color color;
    bool glows = false;  ///< Shown as it is, whatever the light.

    /// As a palette would write it.
    std::string toText() const;
};

/// Names for paints, as docs/content/models.md describes them.
class Palette {
public:
    /// A map, the name of an item of `content/palettes/`, or a list of those.
    static Palette fromContent(const Data& data);
    static Palette named(std::string_view name);

    /// `paint` as content writes it: "8a5a30", "wood*.8", "ffe2a0 glow".
    void set(std::string name, std::string paint) { entries[std::move(name)] = std::move(paint); }
    /// The entries of `other` win.
    void merge(const Palette& other);
    /// Follows names through this palette and then the common one. Empty if the trail ends nowhere.
    std::optional<Paint> resolve(std::string_view paint) const;
    /// The same, but an unknown paint is an error at `usedAt`.
    Paint require(std::string_view paint, const Data& usedAt) const;

    std::string toText() const;
    bool operator==(const Palette&) const = default;

private:
    std::optional<Paint> resolve(std::string_view paint, int depth) const;

    std::map<std::string, std::string, std::less<>> entries;
};

}  // namespace zel
