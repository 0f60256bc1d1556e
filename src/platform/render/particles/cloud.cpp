/*
 * Runs the particles of one effect on the CPU. `restart` picks the effect, `emit` moves its clock
 * and spawns what is due, and `advance` moves the living particles and drops those past their
 * life. Each emitter has its own Progress at the same index, while all share the clock. Particles
 * point at their emitter inside the effect, so the effect must outlive them.
 */
#include "platform/render/particles/cloud.h"

#include "platform/random.h"

namespace zel {
namespace {

constexpr std::size_t mostParticles = 600;

Vec3 pickPlace(const Emitter& emitter, Random& random) {
    const Vec3 inBox{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
    const Vec3 inBall = random.insideUnitSphere() * emitter.radius;
    // Box, ball and circle add up. `box` is a full size, so 2 along x reaches from -1 to 1, while
    // `circle` places on the rim and not inside it.
    return emitter.at + emitter.box * inBox + inBall + headingDirection(random.range(0, 360)) * emitter.circle;
}

Vec3 pickDirection(const Emitter& emitter, Random& random) {
    // Drawing the cosine evenly spreads directions evenly over the cap; drawing the angle would
    // crowd them around the middle. A spread of 0 gives straight ahead and 180 gives all
    // directions.
    const float along = random.range(std::cos(radians(emitter.spread)), 1);
    const Vec3 aboutUp =
        headingDirection(random.range(0, 360)) * std::sqrt(std::max(0.0f, 1 - along * along)) + axisUp * along;
    return fromToRotation(axisUp, emitter.direction) * aboutUp;
}

}  // namespace

void ParticleCloud::restart(const Effect& played) {
    recipe = &played;
    // Particles still in flight stay in `alive` and finish under their old emitter.
    progress.assign(played.emitters.size(), {});
    clock = 0;
}

void ParticleCloud::advance(float seconds) {
    for (Particle& particle : alive) {
        particle.velocity.y -= particle.emitter->gravity * seconds;
        // Dividing slows without ever turning a particle round, however long the step, as long as
        // drag isn't negative. A drag of 2 over 0.1 seconds divides by 1.2.
        particle.velocity /= 1 + particle.emitter->drag * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.seconds += seconds;
    }
    std::erase_if(alive, [](const Particle& particle) { return particle.seconds >= particle.life; });
}

void ParticleCloud::emit(const Object& source, float seconds, float rateFactor) {
    for (std::size_t index = 0; index < progress.size(); ++index) {
        const Emitter& emitter = recipe->emitters[index];
        Progress& done = progress[index];
        if (clock < emitter.delay) continue;
        // Marked before the rate factor is tested, so a burst that falls due at a factor of 0 is
        // used up, not put off.
        int count = std::exchange(done.hasBurst, true) ? 0 : emitter.burst;
        if (rateFactor <= 0) continue;
        if (emitter.rate > 0 && (recipe->loops || clock < recipe->duration)) {
            done.owed += emitter.rate * rateFactor * seconds;
            count += static_cast<int>(done.owed);
            // The fraction carries over to the next step. At a rate of 10 and steps of 0.05
            // seconds, the initial 1 grows to 1.5, which gives one particle and leaves 0.5.
            done.owed -= std::floor(done.owed);
        }
        // What doesn't fit under the limit is lost, as it has already been taken off `owed`.
        for (; count > 0 && alive.size() < mostParticles; --count) {
            spawn(emitter, source);
            if (index == 0) ++births;
        }
    }
    clock += seconds;
    if (recipe->loops && recipe->duration > 0 && clock >= recipe->duration) {
        // Subtracting keeps the overrun, so loops don't drift. Delays count afresh, since they are
        // compared with this clock.
        clock -= recipe->duration;
        for (Progress& done : progress) done.hasBurst = false;
    }
}

void ParticleCloud::spawn(const Emitter& emitter, const Object& source) {
    Random& random = effectRandom();
    Particle particle{.emitter = &emitter,
                      .position = pickPlace(emitter, random),
                      .velocity = pickDirection(emitter, random) * emitter.speed.pick(),
                      .life = emitter.life.pick(),
                      .scale = 1 + random.range(-emitter.vary, emitter.vary),
                      .angle = isLetter(emitter.shape) ? 0 : random.range(0, 360),
                      .spin = emitter.spin.pick()};
    // Placed in the world once, at birth, so a source that moves on leaves these particles behind.
    if (!emitter.follows) {
        particle.position = source.toWorld(particle.position);
        particle.velocity = source.rotation() * (particle.velocity * source.scale());
        particle.scale *= std::abs(source.scale().x);
    }
    alive.push_back(particle);
}

}  // namespace zel
