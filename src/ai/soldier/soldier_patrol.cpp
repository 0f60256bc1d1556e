/*
 * Takes the soldier round his patrol: he follows noises first, then looks for enemies, then walks
 * to the current point. Seeing an enemy, being bumped or a neighbour's alarm sets
 * isOnAlertPursuit, which is how a patrol turns into a pursuit. GoToTarget() serves both modes; it
 * sets the stopping distance, heads off, plays the matching clip and reports arrival.
 */
#include "ai/soldier/agent_nav_mesh_script.h"
#include "ai/soldier/gunfighting.h"
#include "player/body/rpg_charachter_script.h"
#include "player/noise/sound_flag_expire_script.h"
#include "state/game_data.h"

namespace zel {

namespace {

constexpr float alarmRange = 20;
constexpr float alarmDelay = 1.5f;  ///< Seconds.
constexpr int searchSpread = 6;
constexpr float chaseStoppingDistance = 2;
constexpr int boredFromWaitCount = 20;
constexpr float runStepDelay = 0.12f;
constexpr float walkStepDelay = 0.33f;

}  // namespace

void AgentNavMeshScript::SoundSenseMsg(int allertLevel) {
    // A major noise is heard at whatever level he is on; a minor one only while soundAllertLevel
    // is no higher than minorNoise.
    const bool isHeard = (allertLevel == majorNoise && !ignoreMajorAllert) ||
                         (allertLevel == minorNoise && !ignoreMinorAllert && soundAllertLevel <= minorNoise);
    if (!agent || noLooking || !isHeard) return;
    hear(allertLevel, playerRpgObject->walkSpeed, playerRpgObject->runSpeed);
    soundAllertLevel = allertLevel;
}

void AgentNavMeshScript::patrol() {
    isOnPursuit = false;
    // GoToTarget() overwrites the agent's stopping distance, so each patrol step begins by putting
    // the stored one back.
    agent->stoppingDistance = storedStoppingDistance;
    if (!noLooking && isSoundDetected && !hidingPoint) followNoise();
    if (!patrolPoint) patrolPoint = originPatrolPoint;
    if (!noLooking && lookEnemyCount.tick()) lookForEnemies();

    if (isWaitingForPath()) {
        // The result is dropped on purpose of the branch: while a path is awaited he does not
        // start waiting at a point.
        GoToTarget(GetNextPatrolPoint());
    } else if (GoToTarget(patrolPoint)) {
        waitAtPatrolPoint(playerRpgObject->walkSpeed);
    }
    if (!playerRpgObject->isPointing) faceAsPosted();
}

// An ally follows gunfire only. When none is left he calms down and forgets the last known
// position; for the others, finding nothing changes nothing here.
void AgentNavMeshScript::followNoise() {
    if (const Ref<Object> noise = isAlly() ? FindClosestSoundSenseFlagAllies() : FindClosestSoundSenseFlagEnemies()) {
        investigate(noise, head());
        patrolWaitCount = patrolWait;
    } else if (isAlly() && soundAllertLevel > 0) {
        isSoundDetected = false;
        soundAllertLevel = 0;
        targetLastKnownPosition = nullptr;
    }
}

Ref<Object> AgentNavMeshScript::FindClosestSoundSenseFlagEnemies() const {
    return gotoSoundSense ? senses::nearestNoise(position()) : nullptr;
}

Ref<Object> AgentNavMeshScript::FindClosestSoundSenseFlagAllies() const {
    return gotoSoundSense ? senses::nearestGunfire(position()) : nullptr;
}

void AgentNavMeshScript::lookForEnemies() {
    targetPlayer = FindClosestTarget();
    // The target must be set before InitialTargetLerpValues() reads its position. It stays set
    // when the look fails, but the alert is raised only if it is both in sight and ahead.
    if (!targetPlayer || !isOnFieldOfView(*targetPlayer)) return;
    isOnAlertPursuit = true;
    InitialTargetLerpValues();
    GameDataScript::DisableHidingShadows();
    restartPickCountdown();
}

void AgentNavMeshScript::heedNeighbours() {
    if (!agentLife->isAttacked && isBumpedByPlayer()) isOnAlertPursuit = true;

    // One call in every step that finds him near: several are on their way at once, and each acts alone.
    if (!isPatroling || !isWithinAlarm()) return;
    after(alarmDelay, [this] {
        // The place may have been cleared during the 1.5 seconds of delay, so it is tested again.
        if (!targetLastKnownPosition) return;
        isOnAlertPursuit = true;
        targetPlayer = targetLastKnownPosition;
    });
}

// engage() stores the target object itself, not a point, so the distance is measured to where that
// object is now.
bool AgentNavMeshScript::isWithinAlarm() const {
    const Ref<Object>& lastSeen = targetLastKnownPosition;
    return lastSeen && lastSeen->isActive() && !isAlly() && !isHiding && lastSeen->distanceTo(object()) <= alarmRange;
}

// False means no point, an agent off the mesh, no way there, or simply not there yet; callers
// cannot tell these apart.
bool AgentNavMeshScript::GoToTarget(const Ref<Object>& point) {
    if (!point || !agent->isOnMesh()) return false;
    agent->stoppingDistance = stoppingDistanceAt(*point);
    // A new place in every step makes him mill about a noise.
    const bool isNoise = point->tag() == tags::soundFlag;
    if (!headFor(isNoise ? senses::scatter(point->position(), searchSpread) : point->position())) return false;
    showMovement();
    return reportArrival(gunfighting::arrivalReach);
}

float AgentNavMeshScript::stoppingDistanceAt(const Object& point) const {
    const bool isCharacter = point.tag() == tags::body || point.tag() == tags::player;
    if (isCharacter && !isPatroling && agent->stoppingDistance <= 1) return chaseStoppingDistance;
    // Zero brings him right up to the point. A noise gets this only on patrol; otherwise it has
    // the stored distance.
    if (point.tag() == tags::patrolPoint || (point.tag() == tags::soundFlag && isPatroling)) return 0;
    return storedStoppingDistance;
}

void AgentNavMeshScript::showMovement() {
    using gunfighting::Gait;
    RpgCharachterScript& body = *playerRpgObject;
    const bool isWary = targetLastKnownPosition || soundAllertLevel == majorNoise;
    const float speed = length(agent->velocity());
    // The gait comes from the agent's real velocity, not its set speed, so a blocked soldier stops
    // stepping. The bored clip needs a speed of exactly 0.
    const Gait gait = gunfighting::gaitAt(speed);
    if (gait == Gait::running) {
        body.RunningNM_Agent(gunfighting::clipSpeedAt(speed, object()));
        body.playerSounds->PlayAIFootStep(runStepDelay);
    } else if (gait == Gait::walking) {
        body.WalkingNM_Agent(gunfighting::clipSpeedAt(speed, object()), isWary);
        body.playerSounds->PlayAIFootStep(walkStepDelay);
    } else if (speed == 0 && isPatroling && patrolWaitCount <= boredFromWaitCount && !body.isPointing) {
        body.BoredNM_Agent();
    } else {
        body.IdleNM_Agent(isWary);
    }
}

}  // namespace zel
