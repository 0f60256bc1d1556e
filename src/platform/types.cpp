#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/input/events.h"
#include "platform/navigation.h"
#include "platform/phone/overlay.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/run.h"
#include "platform/site.h"
#include "platform/spline.h"
#include "platform/tween.h"

namespace zel {

void addPlatformTypes(Registry& types) {
    // Simulation.
    types.add<Animation>("Animation");
    types.add<Animator>("Animator");
    physics::addTypes(types);
    navigation::addTypes(types);
    types.add<Spline>("Spline");
    types.add<SplineDriver>("SplineDriver");

    // Drawing and sound.
    types.add<AudioSource>("AudioSource");
    types.add<AudioListener>("AudioListener");
    addRenderTypes(types);

    // Interface.
    addInterfaceTypes(types);
    types.add<Overlay>("Overlay");

    // Places.
    addSiteTypes(types);
}

// Hooks of one kind run in this order.
void addPlatformSystems(Run& run) {
    // Input, then what reads it.
    addInputSystems(run);

    // Tweens.
    addTweenSystem(run);

    // Animation.
    addAnimationSystem(run);

    // Navigation and physics.
    navigation::addSystem(run);
    physics::addSystem(run);

    // Effects and sound.
    addAudioSystem(run);
}

}  // namespace zel
