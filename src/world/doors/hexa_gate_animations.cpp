/*
 * Plays a gate's opening and closing clips and ties its light, sounds and portals to the progress
 * of whichever clip runs. A request reaches move(), which starts a clip; from then on onFrame()
 * follows the clip's normalized time and calls setPowered() near its end. One flag, cleared by
 * move() and set by accompany(), limits the transition sound to one start for each clip.
 */
#include "world/doors/hexa_gate_animations.h"

namespace zel {
namespace {

constexpr float clipSpeed = 0.5f;
constexpr float opensAt = 0.9f;
constexpr float shutsAt = 0.95f;
constexpr float fullIntensity = 5;

}  // namespace

void HexaGateAnimations::describe(Type<HexaGateAnimations>& type) {
    type.field("gateLight", &HexaGateAnimations::gateLight).required();
    type.field("mainPowerEffects", &HexaGateAnimations::mainPowerEffects).required();
    type.field("portalTransform", &HexaGateAnimations::portalTransform).required();
    type.field("portFront", &HexaGateAnimations::portFront).required();
    type.field("portBack", &HexaGateAnimations::portBack).required();
    type.field("openingSound", &HexaGateAnimations::openingSound);
    type.field("closingSound", &HexaGateAnimations::closingSound);
    type.field("debugOpen", &HexaGateAnimations::debugOpen);
    type.state("isOpen", &HexaGateAnimations::isOpen);
}

void HexaGateAnimations::move(std::string_view clip) {
    const auto animation = get<Animation>();
    // A request made during a movement is dropped, not queued.
    if (animation->isPlaying(ANIM_OPEN) || animation->isPlaying(ANIM_CLOSE)) return;
    isTransitionSoundPlaying = false;
    animation->setWrapMode(clip, WrapMode::once);
    animation->setSpeed(clip, clipSpeed);
    animation->play(clip);
}

void HexaGateAnimations::onFrame() {
    obeyDebugSwitch();
    const auto animation = get<Animation>();
    if (animation->isPlaying(ANIM_OPEN)) {
        // The switch has to come while the clip still plays: once it ends, neither branch runs.
        if (animation->normalizedTime(ANIM_OPEN) > opensAt) setPowered(true);
        gateLight->setEnabled(true);
        accompany(openingSound);
    } else if (animation->isPlaying(ANIM_CLOSE)) {
        if (animation->normalizedTime(ANIM_CLOSE) > shutsAt) setPowered(false);
        accompany(closingSound);
    }
}

void HexaGateAnimations::obeyDebugSwitch() {
    if (debugOpen != 1 && debugOpen != 3) return;
    move(debugOpen == 1 ? ANIM_OPEN : ANIM_CLOSE);
    // Makes the order a single one: 1 becomes 2 and 3 becomes 4, which the test above ignores.
    ++debugOpen;
}

void HexaGateAnimations::setPowered(bool on) {
    isOpen = on;
    portFront->setActive(on);
    portBack->setActive(on);
    const auto hum = get<AudioSource>();
    if (on) {
        mainPowerEffects->play();
        hum->play();
    } else {
        mainPowerEffects->stop();
        hum->stop();
    }
}

void HexaGateAnimations::accompany(const Sound& sound) {
    if (!std::exchange(isTransitionSoundPlaying, true)) get<AudioSource>()->playOneShot(sound);
    // The light follows the disc's width: a scale of 0.4 gives an intensity of 2.
    gateLight->intensity = fullIntensity * portalTransform->localScale().x;
}

}  // namespace zel
