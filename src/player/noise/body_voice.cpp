/*
 * Turns the reaction messages on a character's object into cries, body falls and snoring. Each
 * message starts its sound at once or after a delay matched to the animation, and one-off sounds
 * play at the body's position at that moment. Pain and the other cries share lastCry, so a hit
 * just after a death cry or a shout stays silent.
 */
#include "player/noise/body_voice.h"

#include "platform/run.h"
#include "platform/time.h"
#include "player/life/hit_messages.h"
#include "player/life/life_script.h"
#include "state/game_data.h"

namespace zel {
namespace {

/// From the cry to the body striking the ground, in the dying and the falling-asleep clips.
constexpr float secondsToFall = 0.9f;
constexpr float secondsToFirstSnore = 2.5f;

/// Belongs to the run, so that every run deals out the same voices.
struct VoicesGiven final : System {
    int count = 0;
};

}  // namespace

void BodyVoice::describe(Type<BodyVoice>& type) {
    type.field("isFemale", &BodyVoice::isFemale);
    type.field("pain", &BodyVoice::pain);
    type.field("femalePain", &BodyVoice::femalePain);
    type.field("death", &BodyVoice::death);
    type.field("femaleDeath", &BodyVoice::femaleDeath);
    type.field("fall", &BodyVoice::fall);
    type.field("shout", &BodyVoice::shout);
    type.field("snoring", &BodyVoice::snoring);
    using namespace reactions;
    for (const auto hurt : {bullet, bulletStrong, cannon, melee, meleeStrong}) type.message(hurt, &BodyVoice::Hurt);
    type.message(dead, &BodyVoice::Die);
    type.message(sleep, &BodyVoice::FallAsleep);
    type.message(stand, &BodyVoice::WakeUp);
    type.message(standAngry, &BodyVoice::WakeUp);
}

void BodyVoice::onStart() {
    // The running count deals the voices in turn: with three sounds, bodies get 0, 1, 2, then 0
    // again. A woman uses up a turn even when femalePain replaces her voice below.
    if (!pain.empty()) ownPain = pain[runSystem<VoicesGiven>().count++ % pain.size()];
    if (isFemale && femalePain) ownPain = femalePain;
}

void BodyVoice::Hurt() {
    // The second test lets a cry through when the clock has gone back behind lastCry, which would
    // otherwise mute the body until time caught up.
    if (time::now() - lastCry < painSeconds && time::now() >= lastCry) return;
    lastCry = time::now();
    say(ownPain);
}

void BodyVoice::Die(float clipSpeed) {
    snore(false);
    lastCry = time::now();
    say(isFemale && femaleDeath ? femaleDeath : death);
    // A faster clip hits the ground sooner: speed 2 gives 0.45 s. The floor of 0.2 prevents
    // division by zero and caps the wait at 4.5 s.
    after(secondsToFall / std::max(clipSpeed, 0.2f), [this] { say(fall); });
}

void BodyVoice::FallAsleep() {
    after(secondsToFall, [this] { say(fall); });
    after(secondsToFirstSnore, [this] {
        const auto life = get<LifeScript>();
        // The sleeper may have been woken or killed during the 2.5 seconds, so the state is read
        // again here.
        if (life && life->isSleeping && !life->isDead) snore(true);
    });
}

void BodyVoice::WakeUp() {
    snore(false);
}

void BodyVoice::Shout() {
    lastCry = time::now();
    say(shout);
}

bool BodyVoice::isAudible() const {
    return GameDataScript::isSoundOn;
}

void BodyVoice::say(Sound sound) const {
    if (isAudible()) audio::playAt(sound, position());
}

void BodyVoice::snore(bool on) {
    if (snoring) snoring->setActive(on && isAudible());
}

}  // namespace zel
