/*
 * Turns a hit message into lost life, a reaction and perhaps death. The common path first records
 * the attack, which also turns away passive and dead bodies, then weighs the damage against armour
 * and passes it to `loseLife`, which plays the death itself. The reaction follows if the body
 * survives and is awake.
 */
#include "player/life/damage.h"
#include "player/life/hit_messages.h"
#include "player/life/life_script.h"
#include "player/noise/player_sfx_script.h"
#include "player/suit/player_armor_manager.h"
#include "player/tags.h"
#include "state/mission/mission_monitor.h"

namespace zel {
namespace {

constexpr float stunnedClipSpeed = 0.2f;
constexpr float frozenClipSpeed = 0.01f;
constexpr float neutralSuitArmor = 50;  ///< A suit with this armour takes damage as it comes.
constexpr float fatalDamage = 9000000;

}  // namespace

void LifeScript::BulletHit(float damage) {
    // The attack is noted before the damage is tested, so a shot of 0 still alarms the body.
    if (noticeAttack() && damage > 0) takeHit(damage, reactions::bullet);
}

void LifeScript::BulletHitStrong(float damage) {
    if (noticeAttack() && damage > 0) takeHit(damage, reactions::bulletStrong, Receiver::optional);
}

void LifeScript::CannonHit(float damage) {
    if (noticeAttack() && damage > 0) takeHit(damage, reactions::cannon);
}

void LifeScript::MeleeHit(float damage) {
    if (noticeAttack()) takeHit(damage, reactions::melee);
}

void LifeScript::MeleeHitStrong(float damage) {
    if (noticeAttack()) takeHit(damage, reactions::meleeStrong);
}

void LifeScript::EMPHit(float damage) {
    if (!noticeAttack() || damage <= 0) return;
    const float taken = armoredDamage(damage);
    if (isEMPImmune) {
        // It weakens but cannot kill, and the next step ends the stun.
        remainingLife -= taken;
        isEMPhit = true;
        return;
    }
    ++MissionMonitor::playerEMPHits;
    // A suit loses life but is neither stunned nor given the sound.
    if (loseLife(taken, stunnedClipSpeed) || isSuit()) return;
    if (!isSleeping) {
        object().send(reactions::emp, stunnedClipSpeed);
        isEMPhit = true;
        EMPhitDurationCount.restart();
    }
    if (const auto sounds = get<PlayerSFXScript>()) sounds->PlayEmpEffect();
}

void LifeScript::FreezeHit(float damage) {
    if (!noticeAttack()) return;
    isFreezehit = true;
    // Cold ignores armour: the raw damage is taken.
    if (loseLife(damage, stunnedClipSpeed) || isSleeping) return;
    FreezehitDurationCount.restart();
    object().send(reactions::freeze, frozenClipSpeed);
}

void LifeScript::SleepHit(float damage) {
    if (isPassive) return;
    isAttacked = true;
    if (isSuit() || isDead) return;
    // The main player is put to sleep without losing points.
    if (loseLife(isMainPlayer() ? 0 : armoredDamage(damage), 1)) return;
    if (isMonster) {
        object().send(reactions::bullet);
    } else {
        fallAsleep();
    }
}

void LifeScript::PlayerSleepHit() {
    isSleeping = true;
    object().send(reactions::idleDown, 1);
}

bool LifeScript::noticeAttack() {
    if (isPassive) return false;
    isAttacked = true;
    resetIsAttackedCounter.restart();
    return !isDead;
}

void LifeScript::takeHit(float damage, std::string_view reaction, Receiver receiver) {
    if (!loseLife(armoredDamage(damage), 1) && !isSleeping) object().send(reaction, receiver);
}

float LifeScript::armoredDamage(float damage) {
    const float taken = damageAfterArmor(damage, armor);
    if (!isSuit()) return taken;

    // Armour 200 turns a hit of 100 into 100 / 200 * 50 = 25, and armour 25 turns it into 200.
    // Without armour it passes unchanged, which avoids dividing by zero.
    const float onPlating = armor > 0 ? damage / armor * neutralSuitArmor : damage;
    const bool isPiloted =
        object().nameContains(mainPlayerName) && (object().tag() == tags::player || object().tag() == tags::body);
    const Ref<PlayerArmorManager> plating = PlayerArmorManager::activeArmorManager;
    if (!isPiloted || !plating) return onPlating;
    plating->armorLife -= onPlating;
    // While the plating lasts, hits cost no life: 30 plating and a hit of 25 leave 5 and return 0.
    // The next such hit takes it to -20 and returns enough to kill.
    return plating->armorLife > 0 ? 0 : fatalDamage;
}

bool LifeScript::loseLife(float points, float deathClipSpeed) {
    remainingLife -= points;
    // Exactly 0 counts as dead.
    if (remainingLife > 0) return false;
    PlayDead(deathClipSpeed);
    return true;
}

}  // namespace zel
