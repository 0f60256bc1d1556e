/*
 * Animates two tracks without moving the object itself. Each frame eases trackSpeed towards
 * tankSpeed while isRunning is set, then hands the result to both track animators. Noise messages
 * only record what was heard.
 */
#include "ai/vehicles/tank_ai_script.h"

#include "platform/animation.h"
#include "player/controls/debug_trail.h"
#include "player/noise/sound_flag_expire_script.h"

namespace zel {

void TankAiScript::describe(Type<TankAiScript>& type) {
    type.field("leftTrack", &TankAiScript::leftTrack).required();
    type.field("rightTrack", &TankAiScript::rightTrack).required();
    type.field("tankSpeed", &TankAiScript::tankSpeed);
    type.field("tankAcceleration", &TankAiScript::tankAcceleration);
    type.field("isRunning", &TankAiScript::isRunning);
    type.field("lookPoint", &TankAiScript::lookPoint);
    type.field("showDebugTargetTrail", &TankAiScript::showDebugTargetTrail);
    type.state("trackSpeed", &TankAiScript::trackSpeed);
    type.state("isSoundDetected", &TankAiScript::isSoundDetected);
    type.state("soundAllertLevel", &TankAiScript::soundAllertLevel);
    type.message(soundSenseMessage, &TankAiScript::SoundSenseMsg);
}

void TankAiScript::onStart() {
    if (const auto model = leftTrack->get<Model>()) {
        model->setValue("_MainTexScaleX", 2);
        model->setValue("_MainTexScaleY", 1);
    }
    if (showDebugTargetTrail && lookPoint) addDebugTrail(*lookPoint);
}

void TankAiScript::onFrame() {
    constexpr float easingSeconds = 20;
    // The step is a share of the remaining gap, so the gain shrinks near full speed. With the
    // default acceleration of 2 and a 0.02 second frame the share is 0.002, which takes the speed
    // from 0 to 0.006 of 3. Stopping is immediate.
    trackSpeed = isRunning ? lerp(trackSpeed, tankSpeed, time::delta() / easingSeconds * tankAcceleration) : 0;
    for (const Ref<Object>& track : {leftTrack, rightTrack}) {
        const Ref<Animator> animator = track->get<Animator>();
        animator->setFloat("speed", trackSpeed);
        // Playback runs from 0 at rest towards 1 at full speed; the test keeps a tankSpeed of 0
        // from dividing.
        animator->speed = tankSpeed == 0 ? 0 : trackSpeed / tankSpeed;
    }
}

void TankAiScript::SoundSenseMsg(int level) {
    isSoundDetected = true;
    // Lesser noises set the flag but leave an earlier level in place.
    if (level == majorNoise) soundAllertLevel = level;
}

}  // namespace zel
