/*
 * Picks a target, closes in on it and attacks with blows or shots. In a step, pursue settles who
 * the target is and engage chooses between moving, following the leader and attacking. A shot is
 * split in two: the step starts the clip, and a later frame fires once the clip has reached the
 * trigger. A blow likewise lands on an event of its clip. The distance written by the last
 * successful look decides reach, stance and pitch, so looking must come before attacking.
 */
#include "ai/soldier/ai_alice_script.h"
#include "ai/soldier/gunfighting.h"
#include "player/life/hit_messages.h"
#include "player/noise/player_sfx_script.h"
#include "player/weapons/guns.h"
#include "player/weapons/hit_scan.h"
#include "state/game_data.h"

namespace zel {

namespace {

constexpr float viewHalfAngle = 140;
constexpr float meleeReach = 1.3f;
constexpr float nearestShot = 1.31f;
constexpr float crouchesFrom = 0.8f;  ///< Of her range.
constexpr float meleeDamage = 100;
constexpr float standingDamage = 1300;
constexpr float crouchingDamage = 1000;
constexpr float spineTurnSpeed = 4;

}  // namespace

bool AI_AliceScript::isTargetOnSight(const Object& target) {
    // A decoy is never in sight, and looking at one also ends the alert raised by sound.
    if (senses::isDecoy(target)) {
        soundAllertLevel = 0;
        return false;
    }
    const std::optional<float> away = eye.lookFor(targetTagName, senses::aimPoint(target), visibilityDistance);
    // A failed look keeps the old distance. A successful one overwrites it for whichever candidate
    // was tested, also during a search.
    targetDistance = away.value_or(targetDistance);
    return away.has_value();
}

bool AI_AliceScript::isOnFieldOfView(const Object& target) {
    return isTargetOnSight(target) && senses::isInCone(object(), target, viewHalfAngle, visibilityDistance);
}

Ref<Object> AI_AliceScript::FindClosestTarget() const {
    return gunfighting::closestTarget(*this, gunfighting::Civilians::spared);
}

Ref<Object> AI_AliceScript::FindClosestVisibleTarget() {
    return gunfighting::visibleTarget(*this, [this](const Object& target) { return isTargetOnSight(target); });
}

void AI_AliceScript::lookForEnemies() {
    // The target is replaced even when nobody is visible. Being in line of sight is not enough to
    // raise the alert: he must also be inside her cone of view.
    targetPlayer = FindClosestVisibleTarget();
    if (!targetPlayer || !isOnFieldOfView(*targetPlayer)) return;
    isOnAlertPursuit = true;
    agent->speed = runSpeed;
    GameDataScript::DisableHidingShadows();
}

void AI_AliceScript::pursue() {
    agent->speed = runSpeed;
    if (attackedWait == 1) {
        ai_State->showAllertMark(life->headCollider->object());
        GameDataScript::DisableHidingShadows();
    }
    if (isAlertDelayed()) return;
    // The exchange makes her halt just once, on the step that ends the patrol.
    if (std::exchange(isPatroling, false)) Stop();

    if (!targetPlayer) targetPlayer = FindClosestTarget();
    if (!targetPlayer) return;
    if (senses::isDecoy(*targetPlayer)) ResetAIPlayer();
    // Replaces a target that died or fell asleep since the last step. Nobody else in sight means
    // no attack in this step.
    if (senses::isDeadOrAsleep(*targetPlayer)) targetPlayer = FindClosestVisibleTarget();
    if (!targetPlayer) return;

    if (isTargetOnSight(*targetPlayer)) {
        engage();
    } else if (!poses.isShooting() && !poses.isStriking()) {
        ResetAIPlayer();
        targetPlayer = FindClosestVisibleTarget();
    }
}

void AI_AliceScript::engage() {
    // Moving may pick another target, or none, for the next step.
    const Ref<Object> target = targetPlayer;
    if (target->distanceTo(object()) >= visibilityDistance) {
        isOnPursuit = true;
        // Sets isOnPursuit so that the first step back within range halts her once.
        GoToTarget(target);
    } else if (std::exchange(isOnPursuit, false)) {
        Stop();
    }
    // Under orders not to attack she still turns to face him.
    if (noAttacking) {
        lookAtLerp = target->position();
        return;
    }

    // Set anew in each step, then withdrawn if she has to follow the leader or a shot is still
    // playing.
    isReadyToAttack = true;
    if (hasLeader) keepUpWithLeader();
    if (poses.isShooting()) isReadyToAttack = false;
    if (!isReadyToAttack) return;

    // She halts before attacking, except while still closing in with no attack clip playing.
    if (!agent->isStopped() && (!isOnPursuit || IsAttackingAnim())) Stop();
    lookAtLerp = target->position();
    if (!MeleeAttack() && !RangeAttack()) targetPlayer = FindClosestVisibleTarget();
}

void AI_AliceScript::keepUpWithLeader() {
    if (!originPatrolPoint) return;
    const float away = originPatrolPoint->distanceTo(object());
    // With a stopping distance of 2 and a target at 10, she follows a leader who is 5 away, but
    // fights if he is 1 or 12 away.
    if (away <= agent->stoppingDistance || away >= targetDistance) return;
    // Must be cleared before GoToTarget: otherwise an aiming pose would count as an attack and the
    // move would be refused.
    isReadyToAttack = false;
    if (GoToTarget(originPatrolPoint)) targetPlayer = FindClosestVisibleTarget();
}

bool AI_AliceScript::IsAttackingAnim() const {
    // Aiming counts as attacking only off patrol and when she is ready, so a raised rifle does not
    // pin her down when she has to move.
    return poses.isShooting() || poses.isStriking() || (!isPatroling && isReadyToAttack && poses.isAiming());
}

bool AI_AliceScript::MeleeAttack() {
    // A blow already playing is not started again.
    if (targetDistance > meleeReach || poses.isStriking()) return false;
    poses.strike();
    return true;
}

void AI_AliceScript::MeleeAttackAnimEvent() {
    // Tested again because he may have stepped back since the clip began: at 1.4 metres the blow
    // misses.
    if (!targetPlayer || targetDistance > meleeReach) return;
    get<PlayerSFXScript>()->PlayMeleeHit(0);
    gunfighting::strike(*targetPlayer, meleeDamage, meleeHitEffectPrefab);
}

bool AI_AliceScript::RangeAttack() {
    const std::optional<Stance> stance = stanceForShot();
    if (stance && !poses.isShooting(*stance)) {
        // Each tick moves the shot on by one stage, first raising the rifle and then firing. The
        // count rests while the shot's clip plays.
        if (gunShootPauseCount.tick()) poses.advanceShot(*stance);
        // Rearms deliverShot between shots. Done during the clip, it would let one pull of the
        // trigger fire in frame after frame.
        attackSwitch = false;
    }
    // True even if no shot was started, for example while a blow plays. False tells engage to look
    // for another target because this one is out of range.
    return targetDistance <= visibilityDistance;
}

std::optional<SniperPoses::Stance> AI_AliceScript::stanceForShot() const {
    if (targetDistance < nearestShot || targetDistance > visibilityDistance) return std::nullopt;
    // With a range of 10 she stands from 1.31 up to 8 metres, and crouches from there to 10.
    return targetDistance < crouchesFrom * visibilityDistance ? Stance::standing : Stance::crouching;
}

void AI_AliceScript::aimUpperBody() {
    float pitch = 0;
    if (IsAttackingAnim() && targetPlayer && !targetPlayer->nameContains("Dummy")) {
        const float rise = targetPlayer->position().y - position().y;
        // The guard keeps the sine below 1 and rules out a distance of 0. A target 2 higher at
        // distance 4 gives 30 degrees, split into 10 and about 23 on two axes of the spine.
        // Otherwise the pitch is 0 and the spine eases back.
        if (std::abs(rise) < targetDistance) pitch = degrees(std::asin(rise / targetDistance));
    }
    const Quat aimAngle = fromEuler({0, pitch / 3, pitch / 1.3f});
    spine2Transform->setLocalRotation(lerp(spine2Transform->localRotation(), aimAngle, time::delta() * spineTurnSpeed));
}

void AI_AliceScript::turnToTarget() {
    if (!(isOnAlertPursuit || isReadyToAttack) || poses.isAtEase()) return;
    if (length(agent->velocity()) >= gunfighting::turningBelowSpeed) {
        // While the path turns her, the eased point stays ahead of her, so that turning later
        // resumes from her present heading and not from an old point.
        lookAtLerpValue = position() + object().forward();
        return;
    }
    // At a pan speed of 4, a frame of 0.02 seconds covers 8 percent of the remaining way.
    lookAtLerpValue = lerp(lookAtLerpValue, lookAtLerp, time::delta() * static_cast<float>(aimingPanSpeed));
    gunfighting::face(object(), lookAtLerpValue);
}

void AI_AliceScript::deliverShot() {
    const std::optional<Stance> stance = stanceForShot();
    if (attackSwitch || !stance || !poses.hasPulledTrigger(*stance)) return;
    // Set before firing, so a clip yields one shot whether or not the ray hits anything.
    attackSwitch = true;
    fire(*stance == Stance::standing ? standingDamage : crouchingDamage);
    get<SoundSensingFlagsScript>()->placetagHGun2(position());
}

void AI_AliceScript::fire(float damage) {
    // Her body has turned since she last looked, and carried the eye round with it.
    if (targetPlayer) lookPoint->lookAt(senses::aimPoint(*targetPlayer));
    const std::optional<RayHit> hit = hit_scan::aim(*lookPoint, object(), visibilityDistance);
    if (!hit) return;
    const Struck struck = hit_scan::classify(hit->object());
    if (struck == Struck::head) {
        hit_scan::deliver(*hit, hits::bulletStrong, damage);
    } else {
        const bool isFlesh = struck == Struck::body;
        // A helmet is metal with no life of its own.
        if (isFlesh || struck == Struck::metal) hit->object().send(hits::bulletStrong, damage, Receiver::optional);
        // Whatever is not flesh gets the metal effect, walls included.
        spawnAt(isFlesh ? bloodHitEffectPrefab : metalHitEffect, hit->point);
    }
    muzzleFlash->play();
    get<PlayerSFXScript>()->PlayGunFire(guns::magnum, ammo::energyShot, true);
}

}  // namespace zel
