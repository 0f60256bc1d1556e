/*
 * Plays cues on a clip player and builds the reactions and traits that several creatures start
 * from. Callers take the returned values and change single fields. A cue is a plain value too, and
 * atSpeed alters a copy, so the shared trait tables stay as they are.
 */
#include "ai/creatures/creature_traits.h"

namespace zel {

Cue Cue::atSpeed(float given) const {
    Cue paced = *this;
    paced.speed = given;
    return paced;
}

// The order matters: a stop after the start would cut off the new clip, and the follower has to
// queue behind it. A cue with only a follower, like the demon's shrug, interrupts nothing.
void Cue::playOn(const ClipPlayer& clips) const {
    if (restarts) clips.stop();
    if (!clip.empty()) {
        if (speed) clips.setSpeed(clip, *speed);
        if (!keepsWrapMode) clips.setWrapMode(WrapMode::once);
        fade > 0 ? clips.fade(clip, fade) : clips.play(clip);
    }
    if (!then.empty()) thenLoops ? clips.thenLoop(then) : clips.thenOnce(then);
}

// The result holds views, so the names passed in must outlive it, as literals do. The sleep cue
// stays empty.
Reactions usualReactions(std::string_view light, std::string_view heavy, std::string_view idle,
                         std::string_view death) {
    constexpr float fade = 0.1f;
    return {
        .bullet = {.clip = light, .speed = 1, .fade = fade, .restarts = true, .then = idle},
        .bulletStrong = {.clip = heavy, .fade = fade, .restarts = true, .then = idle},
        .cannon = {.clip = heavy, .fade = fade, .keepsWrapMode = true},
        .melee = {.clip = light, .fade = fade, .then = idle, .thenLoops = true},
        .meleeStrong = {.clip = heavy, .fade = fade, .restarts = true, .then = idle, .thenLoops = true},
        .emp = {.clip = heavy, .fade = fade, .restarts = true},
        .dead = {.clip = death},
    };
}

CreatureTraits keenEyedTraits() {
    return {
        .viewAngle = 170,
        .sightRange = longSight,
        .camouflage = Camouflage::ignored,
        .canBeAlly = false,
        .huntsTanksFirst = false,
        .remembersMajorNoise = false,
        .searchesRoundNoise = false,
        .arrivalReach = 1,
    };
}

}  // namespace zel
