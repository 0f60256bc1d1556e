/*
 * Drives a walking creature through one decision per physics step. A creature that can act patrols
 * until a sight, a bump or an attack raises the alarm, and then pursues: it picks a target, takes
 * it up, and either engages it in sight or walks after it. Losing the target sends it back through
 * ResetAIPlayer. Kinds of creature steer this through their traits and the virtual hooks. Pushing
 * a target has to be renewed in each step, and onStep ends a push that was not.
 */
#include "ai/creatures/creature_agent.h"

#include "player/noise/sound_flag_expire_script.h"
#include "state/game_data.h"

namespace zel {

void CreatureAgent::describe(Type<CreatureAgent>& type) {
    type.inherit<PatrolAgent>();
    type.field("runSpeed", &CreatureAgent::runSpeed);
    type.field("lookPoint", &CreatureAgent::lookPoint).required();
    type.field("allertSound", &CreatureAgent::allertSound);
    type.field("dieSound", &CreatureAgent::dieSound);
    type.field("meleeHitEffectPrefab", &CreatureAgent::meleeHitEffectPrefab);
    type.state("mainTarget", &CreatureAgent::mainTarget);
    type.message(soundSenseMessage, &CreatureAgent::SoundSenseMsg);
    describeReactions(type);
}

void CreatureAgent::onStart() {
    life = get<LifeScript>();
    clips = ClipPlayer(get<Animation>());
    setUpAgent(lookPoint, walkSpeed);
    // Creatures that can't change sides hunt the player, whatever tag was set before.
    if (!traits.canBeAlly) targetTagName = tags::player;
}

void CreatureAgent::onStep() {
    hasPushedThisStep = false;
    if (isOutOfAction()) {
        // Only once: a sleeping dog must not pin its last victim down.
        stopTargetAgent();
        targetAgent.reset();
    } else {
        think();
    }
    // A push made in one step and not repeated in the next ends at the close of that next step.
    if (!hasPushedThisStep) endPush();
}

bool CreatureAgent::isOutOfAction() {
    const bool isDownOrStunned = !life->isAwakeAndAlive() || life->isEMPhit;
    // Creatures that feel cold go through haltIfHelpless in every step, the others just when down
    // or stunned. For the rest the agent is switched on again, so that one that has recovered can
    // walk.
    if (traits.feelsCold || isDownOrStunned) return haltIfHelpless(*life);
    agent->setEnabled(true);
    return false;
}

void CreatureAgent::think() {
    // An attack ends a creature's passivity. Clearing noAttacking also keeps this block from
    // running again in the next step.
    if (life->isAttacked && noAttacking) {
        noAttacking = noLooking = false;
        targetPlayer = FindClosestTarget();
    }
    if (isPatroling) patrol();
    if (traits.feelsBumps && !noLooking && !life->isAttacked && isBumpedByPlayer()) isOnAlertPursuit = true;
    // Tested after the patrol, so an alarm raised there or by a bump starts the pursuit in the
    // same step.
    if (life->isAttacked || isOnAlertPursuit) pursue();
}

void CreatureAgent::patrol() {
    if (!noLooking) {
        if (isSoundDetected) {
            const Ref<Object> noise = senses::nearestNoise(position());
            // The noise may be gone by the time it is looked for; the patrol's origin then stands
            // in for it.
            investigate(noise ? noise : originPatrolPoint, head());
        }
        if (lookEnemyCount.tick()) lookAround();
    }
    if (!patrolPoint) patrolPoint = originPatrolPoint;
    if (GoToTarget(patrolPoint)) waitAtPatrolPoint(walkSpeed);
    faceAsPosted();
}

void CreatureAgent::lookAround() {
    targetPlayer = FindClosestTarget();
    if (!targetPlayer || !isOnFieldOfView(*targetPlayer)) return;
    onSpotted();
    isOnAlertPursuit = true;
    GameDataScript::DisableHidingShadows();
    restartPickCountdown();
}

void CreatureAgent::pursue() {
    agent->speed = runSpeed;
    if (attackedWait == 1) onAlertDue();
    if (isAlertDelayed()) return;
    // True in the first step past the delay only, so the halt that ends the patrol happens once
    // per alarm.
    if (isPatroling) {
        isPatroling = false;
        Stop();
    }
    chooseTarget();
    if (!targetPlayer) return ResetAIPlayer();
    takeUpTarget();

    if (isTargetOnSight(*targetPlayer)) {
        engage();
    } else {
        isOnPursuit = true;
        GoToTarget(targetPlayer);
    }
    if (traits.forgetsTurncoats && targetPlayer->tag() != targetTagName) targetPlayer.reset();
}

void CreatureAgent::onAlertDue() {
    if (traits.marksAlert) cryAlert();
    GameDataScript::DisableHidingShadows();
}

void CreatureAgent::cryAlert() {
    ai_State->showAllertMark(head());
    if (!noAttacking) say(allertSound);
}

void CreatureAgent::chooseTarget() {
    // Dropped before the tests below, so that a replacement can be sought in the same step.
    if (targetPlayer && !targetPlayer->isActive()) targetPlayer.reset();
    if (!targetPlayer && traits.seeksUnseenAttacker) targetPlayer = FindClosestTarget();
    // A creature that may not look keeps the target it has, seen or unseen.
    if (!targetPlayer || noLooking) return;
    if (shouldPickAgain(isOnFieldOfView(*targetPlayer))) targetPlayer = FindClosestVisibleTarget();
}

void CreatureAgent::takeUpTarget() {
    // The old target must be released before the new one is recorded, or it would stay halted or
    // pushed.
    if (targetPlayer != currentTargetPlayer) {
        stopTargetAgent();
        endPush();
        currentTargetPlayer = targetPlayer;
    }
    const bool leavesTheDead = targetTagName == tags::player || traits.leavesDeadEnemies;
    if (leavesTheDead && senses::isDead(*targetPlayer)) return ResetAIPlayer();
    targetAgent = targetPlayer->get<NavAgent>();
    if (targetAgent) targetAgent->updatePosition = targetAgent->updateRotation = true;
}

void CreatureAgent::engage() {
    noteFirstSight();
    if (object().distanceTo(*targetPlayer) >= visibilityDistance) GoToTarget(targetPlayer);
    targetLastKnownPosition = mainTarget = targetPlayer;
    faceTarget();
    // MelleeAttack is not even called while attacking is forbidden; such a creature just faces its
    // target. Otherwise a false result means that nothing holds it in place, and it closes in.
    if (!noAttacking && !MelleeAttack()) GoToTarget(targetPlayer);
}

void CreatureAgent::noteFirstSight() {
    // Both calls share one count per kind of creature, held by reference; the trait decides which
    // targets add to it.
    if (traits.countsAnyTarget ? countFirstSightingOfAnyone(familySeenCount) : countFirstSighting(familySeenCount)) {
        onFirstSight();
    }
}

void CreatureAgent::onFirstSight() {
    if (traits.marksFirstSight) cryAlert();
}

void CreatureAgent::Stop() {
    agent->stop();
    // The pursuit had set runSpeed, which would otherwise carry over into the next patrol.
    agent->speed = walkSpeed;
    IdleAnim();
}

void CreatureAgent::ResetAIPlayer() {
    standDown();
    // Left set, this would start the pursuit again in the next step.
    life->isAttacked = false;
    isOnPursuit = false;
    Stop();
}

Ref<Object> CreatureAgent::head() const {
    return life->headCollider ? life->headCollider->object() : lookPoint;
}

}  // namespace zel
