/*
 * Runs one component's particle effect: playing makes or restarts a cloud, and each late frame
 * advances that cloud and, while playing, emits into it. Stopping ends emission only, so particles
 * already born live on until they expire or are cleared. The cloud first exists after a play, so
 * the readers here answer for its absence too. Enabling joins the list of live components;
 * disabling leaves it, stops and clears.
 */
#include "platform/render.h"
#include "platform/render/live.h"
#include "platform/render/particles/cloud.h"

namespace zel {
namespace {

float ownRate(const Effect& effect) {
    return effect.emitters.empty() ? 0 : effect.emitters.front().rate;
}

}  // namespace

Particles::Particles() = default;
Particles::~Particles() = default;

void Particles::describe(Type<Particles>& type) {
    type.inherit<Renderer>();
    type.field("effect", &Particles::effect);
    type.field("playOnEnable", &Particles::playOnEnable);
    type.field("emitting", &Particles::emitting);
    type.field("destroyWhenDone", &Particles::destroyWhenDone);
    type.state("isPlaying", &Particles::playing);
}

void Particles::play() {
    if (isDestroyed()) return;
    const Effect& recipe = Effect::named(effect);
    if (!particles) particles = std::make_unique<ParticleCloud>();
    // A looping effect that is already playing carries on undisturbed. A one-shot starts over at
    // each call, as does any effect after a stop or when the name now leads to another recipe.
    if (!playing || !recipe.loops || &recipe != &particles->effect()) particles->restart(recipe);
    playing = true;
}

void Particles::stop() {
    playing = false;
}

void Particles::clear() {
    if (particles) particles->clear();
}

float Particles::emissionRate() const {
    return rate ? *rate : ownRate(Effect::named(effect));
}

int Particles::particleCount() const {
    return particles ? static_cast<int>(particles->particles().size()) : 0;
}

int Particles::firstEmitterBirths() const {
    return particles ? particles->firstEmitterBirths() : 0;
}

Extent Particles::extent() const {
    // The base box is the object's own position, so the result holds at least that point even with
    // no particles.
    Extent box = Renderer::extent();
    if (!particles) return box;
    for (const Particle& particle : particles->particles()) {
        // Particles of a following emitter are kept in the object's space, the others in world
        // space.
        const Vec3 place = particle.emitter->follows ? object().toWorld(particle.position) : particle.position;
        // Half the present size, to either side of the centre: size 2 at this age with scale 0.5
        // reaches 0.5.
        const float reach = particle.emitter->sizeAt(particle.seconds / particle.life) * particle.scale / 2;
        box.include(Extent{place - reach, place + reach});
    }
    return box;
}

void Particles::onBuild(SceneBuilder& /*builder*/) {
    // So that a bad effect fails the load, not the moment of its use.
    Effect::named(effect);
}

void Particles::onEnable() {
    Live<Particles>::join(*this);
    if (playOnEnable) play();
}

void Particles::onDisable() {
    Live<Particles>::leave(*this);
    stop();
    clear();
}

void Particles::onLateFrame() {
    if (!particles || time::delta() <= 0) return;
    particles->advance(time::delta());
    if (playing) {
        const float usualRate = ownRate(particles->effect());
        // A set rate becomes a multiple of the first emitter's: 30 against its usual 10 gives 3.
        // An own rate of zero cannot be scaled, so the factor stays 1.
        const float factor = rate && usualRate > 0 ? *rate / usualRate : 1;
        particles->emit(object(), time::delta(), emitting ? factor : 0);
        playing = !particles->hasRunOut();
    }
    // Waits for the last particle as well as the end of playing. A component that has never played
    // has no cloud and returned above, so it does not destroy its object.
    if (destroyWhenDone && !playing && particleCount() == 0) object().destroy();
}

}  // namespace zel
