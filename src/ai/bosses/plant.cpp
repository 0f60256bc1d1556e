/*
 * Turns a rooted plant to the first body that enters its volume and starts its attack clip at
 * intervals. Turning and counting happen in `onTriggerStay`, so both rest while the volume is
 * empty. The clip's events switch particles, sound and collider on and off together.
 */
#include "ai/bosses/plant.h"

#include "world/parts.h"
#include "world/sounds.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_ATTACK = "Attack";
constexpr float attackClipSpeed = 0.1f;

}  // namespace

void AI_PlantScript::describe(Type<AI_PlantScript>& type) {
    type.inherit<RootedBoss>();
    type.field("attackInterval", &AI_PlantScript::attackInterval);
    type.field("attackEffects", &AI_PlantScript::attackEffects).required();
    type.field("attackCollider", &AI_PlantScript::attackCollider).required();
    type.field("spraySound", &AI_PlantScript::spraySound);
    type.message("EventPlayAttack", &AI_PlantScript::EventPlayAttack);
    type.message("EventStopAttack", &AI_PlantScript::EventStopAttack);
}

void AI_PlantScript::onStart() {
    attackPauseCount = pauseOf(attackInterval);
    // Begins the turn from where the spray points, since `turnToTarget` moves on from this value.
    targetLerpValue = attackCollider->position();
    attackCollider->setEnabled(false);
}

void AI_PlantScript::onTriggerEnter(const Collider& other) {
    if (isBody(other) && !targetObject) targetObject = other.object();
}

void AI_PlantScript::onTriggerExit(const Collider& other) {
    if (isBody(other)) targetObject.reset();
}

void AI_PlantScript::onTriggerStay(const Collider& other) {
    if (!isBody(other) || !targetObject) return;
    turnToTarget();
    // The clip is checked first, so the pause stands still during an attack. With an interval of
    // 20, the next one starts at the 21st call after the clip ends.
    if (!clips().isPlaying(ANIM_ATTACK) && attackPauseCount.tick()) clips().playOnce(ANIM_ATTACK, attackClipSpeed);
}

void AI_PlantScript::EventPlayAttack() {
    sounds::playIfIdle(object(), spraySound);
    attackEffects->play();
    attackCollider->setEnabled(true);
}

void AI_PlantScript::EventStopAttack() {
    attackEffects->stop();
    if (const auto source = get<AudioSource>()) source->stop();
    attackCollider->setEnabled(false);
}

}  // namespace zel
