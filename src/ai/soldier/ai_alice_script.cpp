/*
 * Runs the allied sniper on two clocks: steps decide, frames carry out. A step patrols, pursues or
 * does both, and leaves behind a target, its distance and a point to look at. A frame then bends
 * the spine, turns the body towards that point and fires if a shot is due. Messages from hits,
 * sounds and her own clips come in between and change the same state. Start must come first, since
 * it fetches the life and the poses that the rest relies on. Once isDying is set, both clocks
 * stop.
 */
#include "ai/soldier/ai_alice_script.h"

#include "ai/soldier/gunfighting.h"
#include "player/life/hit_messages.h"
#include "player/noise/sound_flag_expire_script.h"

namespace zel {

namespace {

constexpr float downBelowLife = 800;
constexpr float downCapsuleHeight = 0.7f;
constexpr float acceleration = 8;
constexpr float walksWithin = 1;  ///< Metres of path beyond her stopping distance.
constexpr float secondsBetweenPicks = 1;
constexpr float queuedResetFrom = 5;
constexpr float queuedResetUntil = 6;

}  // namespace

void AI_AliceScript::describe(Type<AI_AliceScript>& type) {
    using Alice = AI_AliceScript;
    type.inherit<PatrolAgent>();
    type.field("aimingPanSpeed", &Alice::aimingPanSpeed);
    type.field("shootInterval", &Alice::shootInterval);
    type.field("isDying", &Alice::isDying);
    type.field("senseSounds", &Alice::senseSounds);
    type.field("runSpeed", &Alice::runSpeed);
    type.field("walkSpeed", &Alice::walkSpeed);
    type.field("lookPoint", &Alice::lookPoint).required();
    type.field("spine2Transform", &Alice::spine2Transform).required();
    type.field("muzzleFlash", &Alice::muzzleFlash).required();
    type.field("meleeHitEffectPrefab", &Alice::meleeHitEffectPrefab);
    type.field("bloodHitEffectPrefab", &Alice::bloodHitEffectPrefab);
    type.field("metalHitEffect", &Alice::metalHitEffect);

    type.message(soundSenseMessage, &Alice::SoundSenseMsg);
    type.message("SetAllPatrolPoints", &Alice::SetAllPatrolPoints);
    // These reactions share HitAnim, which can put her down when little life is left. The strong
    // ones below just make her reel.
    for (const auto weak : {reactions::bullet, reactions::bulletStrong, reactions::melee, reactions::sleep}) {
        type.message(weak, &Alice::HitAnim);
    }
    for (const auto strong : {reactions::cannon, reactions::meleeStrong, reactions::emp}) {
        type.message(strong, &Alice::StrongHitAnim);
    }
    type.message(reactions::dead, &Alice::DeadAnim);
    // Taken and dropped, so being told to stand does not raise her once she is down.
    type.message(reactions::stand, &Alice::ignore);

    // Events of her clips.
    type.message("MeleeAttackAnimEvent", &Alice::MeleeAttackAnimEvent);
    type.message("DyingIdleAnim", &Alice::DyingIdleAnim);
    type.message("QueResetAIPlayer", &Alice::QueResetAIPlayer);
    type.message("ResetAIPlayer", &Alice::ResetAIPlayer);
    type.message("PlayerGotHit", &Alice::ignore);
}

void AI_AliceScript::onStart() {
    life = get<LifeScript>();
    poses = SniperPoses(get<Animation>());
    setUpAgent(lookPoint, walkSpeed);
    // Decided once, from the first patrol point. Patrol points given to her later do not change
    // whether she keeps up with a leader.
    hasLeader = patrolPoint->name() == mainPlayerName;
    gunShootPauseCount.start(shootInterval);
    // Both points start straight ahead of her. Left at zero, they would make her first turn swing
    // towards the world's origin.
    lookAtLerp = lookAtLerpValue = position() + object().forward();
}

void AI_AliceScript::onStep() {
    if (isDying || haltIfHelpless(*life)) return;
    // An attack overrides orders not to look or shoot. The new target is the nearest one, whether
    // or not she can see it; pursue tests the sight afterwards.
    if (life->isAttacked && noAttacking) {
        noAttacking = noLooking = false;
        targetPlayer = FindClosestTarget();
    }
    if (isPatroling) patrol();
    // Both branches can run in one step: patrol may spot an enemy and set isOnAlertPursuit, and
    // patrolling goes on until pursue has passed its alert delay and clears isPatroling.
    if (life->isAttacked || isOnAlertPursuit) pursue();
}

void AI_AliceScript::onFrame() {
    if (isDying || life->isDead) return;
    // The order matters: the shot comes last, so it leaves from a body that has already bent and
    // turned in this frame.
    aimUpperBody();
    runQueuedReset();
    turnToTarget();
    deliverShot();
}

void AI_AliceScript::SoundSenseMsg(int allertLevel) {
    if (!agent || !senseSounds) return;
    log::info("SoundSenseMsg {}", allertLevel);
    hear(allertLevel, walkSpeed, runSpeed);
}

void AI_AliceScript::patrol() {
    isOnPursuit = false;
    if (!noLooking && isSoundDetected) {
        if (const Ref<Object> noise = senses::nearestNoise(position())) {
            investigate(noise, life->headCollider->object());
            patrolWaitCount = patrolWait;
        } else if (object().tag() == tags::player && soundAllertLevel > 0) {
            isSoundDetected = false;
            soundAllertLevel = 0;
        }
    }
    // An empty patrol point falls back to the original one. If that is empty too, GoToTarget
    // returns false and she stays where she is.
    if (!patrolPoint) patrolPoint = originPatrolPoint;
    if (!noLooking && lookEnemyCount.tick()) lookForEnemies();
    if (GoToTarget(patrolPoint)) waitAtPatrolPoint(walkSpeed);
    if (poses.isAtEase()) faceAsPosted();
}

// True means arrived. False covers both still under way and unable to go: no point, an attack or
// flinch playing, or no way there.
bool AI_AliceScript::GoToTarget(const Ref<Object>& point) {
    if (!point || IsAttackingAnim() || poses.isFlinching()) return false;
    lookAtLerp = point->position();
    agent->autoBraking = true;
    agent->acceleration = acceleration;
    if (!headFor(point->position())) return false;
    if (point->tag() == tags::player || point->tag() == tags::patrolPoint) {
        // With a stopping distance of 2 she runs while more than 3 metres of path remain and walks
        // from there on. Points with other tags, such as a noise, keep the speed set before.
        agent->speed = agent->remainingDistance() > agent->stoppingDistance + walksWithin ? runSpeed : walkSpeed;
    }

    // The clock advances just while she is moving. The pick replaces the target even with nothing,
    // so callers must not count on targetPlayer afterwards.
    timer_updateClosestTarget += time::delta();
    if (timer_updateClosestTarget >= secondsBetweenPicks) {
        timer_updateClosestTarget = 0;
        targetPlayer = FindClosestTarget();
    }
    showMovement();
    return reportArrival(gunfighting::arrivalReach);
}

void AI_AliceScript::showMovement() {
    // Taken from the real velocity, not the wanted speed, so she stands when something blocks her.
    const float speed = length(agent->velocity());
    switch (gunfighting::gaitAt(speed)) {
        case gunfighting::Gait::running: return poses.run(gunfighting::clipSpeedAt(speed, object()));
        case gunfighting::Gait::walking: return poses.walk(gunfighting::clipSpeedAt(speed, object()));
        case gunfighting::Gait::standing: return poses.idle();
    }
}

void AI_AliceScript::Stop() {
    agent->stop();
    agent->speed = walkSpeed;
    // Halting in order to attack must not cut off the attack's own clip, nor a flinch.
    if (!IsAttackingAnim() && !poses.isFlinching()) poses.idle();
}

void AI_AliceScript::ResetAIPlayer() {
    standDown();
    // While isAttacked is set, onStep keeps calling pursue, so it has to be cleared along with the
    // rest.
    isOnPursuit = life->isAttacked = false;
}

void AI_AliceScript::runQueuedReset() {
    // The timer starts at 10, which means nothing is queued; QueResetAIPlayer sets it to 0. The
    // reset then repeats in each frame from second 5 until the timer has passed 6. As the limit is
    // tested before time is added, a long frame from 4.9 to 6.2 still resets once.
    if (resetTimer >= queuedResetUntil) return;
    resetTimer += time::delta();
    if (resetTimer >= queuedResetFrom) ResetAIPlayer();
}

void AI_AliceScript::HitAnim() {
    if (!life) return;
    // At 800 life left she flinches, at 799 she falls. Another hit once she is down plays the fall
    // again.
    if (!isDying && life->remainingLife >= downBelowLife) return poses.flinch();
    poses.fall();
    // Reset at once, not queued: isDying stops the frames that would run a queued reset.
    ResetAIPlayer();
    isDying = true;
    agent->stop();
    agent->resetPath();
    // Lowers the capsule to match a body on the ground.
    get<CharacterController>()->setHeight(downCapsuleHeight);
}

void AI_AliceScript::StrongHitAnim() {
    if (life && !isDying) poses.reel();
}

}  // namespace zel
