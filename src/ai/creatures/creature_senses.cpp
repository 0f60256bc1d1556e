/*
 * Chooses whom a creature hunts and decides whether it can see them. Both finders ask tankToHunt
 * first, then pass the objects tagged targetTagName through isPrey. A successful look also stores
 * targetDistance, which the attacks compare with their reach.
 */
#include "ai/creatures/creature_agent.h"

namespace zel {

namespace {

constexpr float spoilingReach = 15;
constexpr float sniffingReach = 2.4495f;  ///< The root of 6.

}  // namespace

bool CreatureAgent::isTargetOnSight(const Object& target) {
    const auto away = eye.lookFor(targetTagName, sightPoint(target), traits.sightRange.value_or(visibilityDistance));
    // A failed look leaves the earlier distance standing.
    if (away) targetDistance = *away;
    return away.has_value();
}

bool CreatureAgent::isOnFieldOfView(const Object& target) {
    // The look comes first, so targetDistance is refreshed even for a target that then proves to
    // be outside the cone.
    return isTargetOnSight(target) && senses::isInCone(object(), target, traits.viewAngle, visibilityDistance);
}

Ref<Object> CreatureAgent::FindClosestTarget() {
    if (const Ref<Object> tank = tankToHunt()) return tank;
    return senses::nearest(targetTagName, position(), [this](const Object& candidate) {
        // The result is unused; the call is made for its effect on the candidate's camouflage.
        if (traits.camouflage == Camouflage::spoiled) senses::staysHidden(candidate, position(), spoilingReach);
        return isPrey(candidate);
    });
}

Ref<Object> CreatureAgent::FindClosestVisibleTarget() {
    if (const Ref<Object> tank = tankToHunt()) return tank;
    return senses::last(targetTagName, [this](const Object& candidate) {
        // isPrey stands before the look, so a dead or hidden candidate cannot overwrite
        // targetDistance.
        return isPrey(candidate) && isTargetOnSight(candidate) && candidate.name() != "DummyPlayer";
    });
}

Ref<Object> CreatureAgent::tankToHunt() const {
    if (!traits.huntsTanksFirst || targetTagName == tags::player) return {};
    for (const Ref<Object>& enemy : scene::findAllWithTag(targetTagName)) {
        if (enemy->nameContains("AI_Panzer") && !senses::isDead(*enemy)) return enemy;
    }
    return {};
}

bool CreatureAgent::isPrey(const Object& candidate) const {
    if (candidate.isWithin(object())) return false;
    if (traits.camouflage == Camouflage::heeded && senses::staysHidden(candidate, position(), sniffingReach)) {
        return false;
    }
    return !senses::isDead(candidate);
}

void CreatureAgent::SoundSenseMsg(int allertLevel) {
    hear(allertLevel, walkSpeed, runSpeed);
    // Cleared after hear has run, so no alert level outlasts the message in such a creature.
    if (!traits.remembersMajorNoise) soundAllertLevel = 0;
}

}  // namespace zel
