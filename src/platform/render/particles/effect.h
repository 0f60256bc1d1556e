#pragma once

#include "platform/content/data.h"

namespace zel {

enum class ParticleShape { puff, glow, spark, chip, star, ring, disc, z, exclamation, question };
/// Letters stay upright.
constexpr bool isLetter(ParticleShape shape) {
    return shape >= ParticleShape::z;
}
inline std::array<std::string_view, 10> enumNames(ParticleShape) {
    return {"puff", "glow", "spark", "chip", "star", "ring", "disc", "z", "exclamation", "question"};
}

enum class ParticleFacing { camera, up, forward };
inline std::array<std::string_view, 3> enumNames(ParticleFacing) {
    return {"camera", "up", "forward"};
}

/// One number, or two to pick between.
struct Spread {
    static Spread fromContent(const Data& data);

    float least = 0;
    float most = 0;

    float pick() const;
};

/// The fields are those of docs/content/effects.md.
struct Emitter {
    static Emitter fromContent(const Data& data);

    int burst = 0;
    float rate = 0;
    float delay = 0;
    Spread life{1, 1};

    Vec3 at{0};
    Vec3 box{0};
    float radius = 0;
    float circle = 0;
    Vec3 direction{0, 1, 0};
    float spread = 0;
    Spread speed;
    float gravity = 0;
    float drag = 0;
    Spread spin;
    bool follows = false;

    ParticleShape shape = ParticleShape::puff;
    ParticleFacing facing = ParticleFacing::camera;
    std::vector<float> sizes{0.2f};
    std::vector<Color> colors{Color{}};
    float vary = 0.25f;
    float stretch = 4;
    float glow = 0;

    /// `age` is the share of the life that has passed.
    float sizeAt(float age) const;
    Color colorAt(float age) const;
};

/// An item of `content/effects/`. It lasts as long as the run.
struct Effect {
    /// The empty name gives a loop that shows nothing.
    static const Effect& named(const std::string& name);

    std::vector<Emitter> emitters;
    float duration = 0;
    bool loops = true;
    float totalSeconds = 0;  ///< Until the last particle of a single pass must be gone.
};

}  // namespace zel
