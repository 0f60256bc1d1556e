#pragma once

#include "platform/render/particles/effect.h"
#include "platform/scene/object.h"

namespace zel {

struct Particle {
    const Emitter* emitter;
    Vec3 position;  ///< Position and velocity are in the object's space if the emitter `follows`.
    Vec3 velocity;
    float life;
    float scale;
    float angle;
    float spin;
    float seconds = 0;
};

/// The particles of one playing effect.
class ParticleCloud {
public:
    void restart(const Effect& played);
    void clear() { alive.clear(); }
    /// Moves what has been emitted.
    void advance(float seconds);
    /// Runs the emitters' clock. At a `rateFactor` of 0 nothing comes out, bursts included.
    void emit(const Object& source, float seconds, float rateFactor);

    const Effect& effect() const { return *recipe; }
    bool hasRunOut() const { return !recipe->loops && clock >= recipe->totalSeconds; }
    const std::vector<Particle>& particles() const { return alive; }
    /// Particles given by the first emitter, over every playing.
    int firstEmitterBirths() const { return births; }

private:
    struct Progress {
        bool hasBurst = false;
        float owed = 1;  ///< Beginning at one makes the first particle come at once.
    };

    void spawn(const Emitter& emitter, const Object& source);

    const Effect* recipe = nullptr;
    std::vector<Progress> progress;
    std::vector<Particle> alive;
    float clock = 0;
    int births = 0;
};

}  // namespace zel
