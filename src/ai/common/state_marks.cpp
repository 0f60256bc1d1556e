/*
 * Spawns particle marks above a head and keeps the copy's particles in a reference. For the
 * question and alert marks that reference is also the gate: while it holds something, further
 * calls spawn nothing. The sleeping mark is driven by messages instead, one to show it and one to
 * stop it.
 */
#include "ai/common/state_marks.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"

namespace zel {

namespace {

constexpr float usualHeight = 0.4f;
constexpr float kingsGuardHeight = 0.9f;

Ref<Particles> showOver(const Ref<Object>& head, const Ref<Object>& mark, float height) {
    // An empty result leaves the caller's reference empty, so its next call tries again.
    if (!head) return {};
    const Ref<Object> copy = spawnOn(mark, head->position() + axisUp * height, *head);
    return copy ? copy->get<Particles>() : nullptr;
}

}  // namespace

void AI_StateMarksScript::describe(Type<AI_StateMarksScript>& type) {
    type.field("allertMarkPrefab", &AI_StateMarksScript::allertMarkPrefab);
    type.field("questionMarkPrefab", &AI_StateMarksScript::questionMarkPrefab);
    type.field("sleepingMarkPrefab", &AI_StateMarksScript::sleepingMarkPrefab);
    type.message(reactions::showSleepingMark, &AI_StateMarksScript::showSleepingMark);
    type.message(reactions::stopSleepingMark, &AI_StateMarksScript::stopSleepingMark);
}

void AI_StateMarksScript::showQuestionMark(const Ref<Object>& head) {
    if (!questionEffect) questionEffect = showOver(head, questionMarkPrefab, markHeight());
}

void AI_StateMarksScript::showAllertMark(const Ref<Object>& head) {
    // The alert takes over from the question, whose particles are cleared before the alert's
    // appear.
    if (questionEffect) questionEffect->clear();
    if (!allertEffect) allertEffect = showOver(head, allertMarkPrefab, markHeight());
}

void AI_StateMarksScript::showSleepingMark(const Ref<Object>& head) {
    sleepingParticle = showOver(head, sleepingMarkPrefab, usualHeight);
}

void AI_StateMarksScript::stopSleepingMark() {
    if (sleepingParticle) sleepingParticle->stop();
}

float AI_StateMarksScript::markHeight() const {
    return object().nameContains("KingsGuard") ? kingsGuardHeight : usualHeight;
}

}  // namespace zel
