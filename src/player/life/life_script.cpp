/*
 * Holds a body's life and steps its ailments over time. Creation loads the main player's saved
 * life, the start copies it into the working value, and hit messages bound in `describe` lower
 * that value from then on. The step runs down the stun, the freeze and the alarm that those hits
 * set. A passive body skips the loading and the stepping.
 */
#include "player/life/life_script.h"

#include "player/body/rpg_charachter_script.h"
#include "player/life/hit_messages.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {

void LifeScript::describe(Type<LifeScript>& type) {
    type.field("life", &LifeScript::life);
    type.field("armor", &LifeScript::armor);
    type.field("hearingSensitivity", &LifeScript::hearingSensitivity);
    type.field("isMonster", &LifeScript::isMonster);
    type.field("isEMPImmune", &LifeScript::isEMPImmune);
    type.field("isPassive", &LifeScript::isPassive);
    type.field("destroyOnDeath", &LifeScript::destroyOnDeath);
    type.field("headCollider", &LifeScript::headCollider);
    type.field("bloodPuddlePrefab", &LifeScript::bloodPuddlePrefab);
    type.field("isAttacked", &LifeScript::isAttacked);
    type.field("isStealth", &LifeScript::isStealth);
    type.state("remainingLife", &LifeScript::remainingLife);
    type.state("isDead", &LifeScript::isDead);
    type.state("isSleeping", &LifeScript::isSleeping);
    type.state("isEMPhit", &LifeScript::isEMPhit);
    type.state("isFreezehit", &LifeScript::isFreezehit);
    type.state("isAI", &LifeScript::isAI);
    type.state("sleepCounter", &LifeScript::sleepCounter);

    type.shared("isPlayerOnPursuit", isPlayerOnPursuit);
    type.shared("enemySleepingCount", enemySleepingCount);
    type.shared("civilianSleepingCount", civilianSleepingCount);
    type.shared("dogSleepingCount", dogSleepingCount);
    type.shared("monsterDeadCount", monsterDeadCount);
    type.shared("enemyDeadCount", enemyDeadCount);
    type.shared("civilianDeadCount", civilianDeadCount);
    type.shared("dogDeadCount", dogDeadCount);

    // The names come from `hits`, so a sender and this table agree on the text; a hit added there
    // needs a line here to reach a life.
    type.message(hits::bullet, &LifeScript::BulletHit);
    type.message(hits::bulletStrong, &LifeScript::BulletHitStrong);
    type.message(hits::cannon, &LifeScript::CannonHit);
    type.message(hits::melee, &LifeScript::MeleeHit);
    type.message(hits::meleeStrong, &LifeScript::MeleeHitStrong);
    type.message(hits::emp, &LifeScript::EMPHit);
    type.message(hits::freeze, &LifeScript::FreezeHit);
    type.message(hits::sleep, &LifeScript::SleepHit);
    type.message(hits::playerSleep, &LifeScript::PlayerSleepHit);
    type.message("WakeUp", &LifeScript::WakeUp);
    type.message("wakeUpMessage", &LifeScript::wakeUpMessage);
}

void LifeScript::setLife(int lifeValue, int armorValue) {
    // Both values are written, so the life set here survives whether `onStart`, which copies
    // `life` over `remainingLife`, runs before or after.
    life = remainingLife = static_cast<float>(lifeValue);
    if (!isSuit()) armor = static_cast<float>(armorValue);
}

bool LifeScript::isMainPlayer() const {
    // An exact match: a name with something added, which `nameContains` would accept, is not the
    // main player here.
    return name() == mainPlayerName;
}

void LifeScript::onCreate() {
    if (!isPassive && isMainPlayer()) life = static_cast<float>(GameDataScript::getRemainingLife());
}

void LifeScript::onStart() {
    if (isPassive) return;
    remainingLife = life;
    if (const auto body = get<RpgCharachterScript>()) isAI = body->isAI;
}

void LifeScript::onStep() {
    if (isPassive) return;
    if (isDead) stepCorpse();
    if (isSleeping) {
        // A sleeping main player leaves the step here, so the timers for stun, freeze and alarm
        // stand still until the sleep ends.
        if (isMainPlayer()) return;
        stepSleep();
    }
    if (isEMPhit && (isEMPImmune || EMPhitDurationCount.tick())) isEMPhit = false;
    if (isFreezehit && FreezehitDurationCount.tick()) {
        isFreezehit = false;
        if (isAwakeAndAlive()) object().send(reactions::backToIdle);
    }
    // This timeout is for the main player alone; the alarm on other bodies does not run out with
    // it.
    if (isAttacked && isMainPlayer() && resetIsAttackedCounter.tick()) isAttacked = false;
}

void LifeScript::onTriggerEnter(const Collider& other) {
    // A touch by the player alarms a body as a hit does, but costs no life.
    if (other.object().tag() == tags::player && !isMainPlayer()) isAttacked = true;
}

}  // namespace zel
