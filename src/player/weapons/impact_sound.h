#pragma once

#include "platform/audio.h"
#include "player/noise/terrain_tools.h"

namespace zel {

/// What a thing sounds like when a shot strikes it, whatever the ground it stands on.
class SurfaceSound final : public Component {
public:
    static void describe(Type<SurfaceSound>& type) { type.field("sound", &SurfaceSound::sound); }

    Sound sound;
};

/// The sound of a hit effect, played where it is made. One made on a struck object takes that object's `SurfaceSound`;
/// otherwise the ground under it chooses from `bySurface` (in the order of the terrain's layers), or `sound` plays.
class ImpactSound final : public Component {
public:
    static void describe(Type<ImpactSound>& type);

    Sound sound;
    std::vector<Sound> bySurface;
    Sound ricochet;
    int ricochetEvery = 4;  ///< Of the hits on stone or metal.

    /// A volley of pellets strikes within a frame: it is heard as one hit.
    static constexpr float fewestSecondsApart = 0.06f;

    /// The struck object's own sound, or else the ground's.
    Sound struckSound() const;

private:
    void onStart() override;
    const SurfaceSound* struckSurface() const;
    std::size_t groundLayer() const;
};

}  // namespace zel
