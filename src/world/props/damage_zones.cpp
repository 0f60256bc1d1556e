/*
 * Turns contact with a trigger volume, or with a moving agent, into hit messages for the object
 * touched. The three zones work from onTriggerStay: they filter the visitor, advance a count or
 * timer that belongs to the zone, and send a hit when it runs out. AreaDamage and the plant also
 * hang a status effect on the victim through attachAilment. DamageColliderScript keeps no count
 * and strikes on entry.
 */
#include "world/props/damage_zones.h"

#include "platform/render.h"
#include "player/life/hit_messages.h"
#include "player/tags.h"
#include "world/parts.h"

namespace zel {
namespace {

/// Nothing is added to a victim that already has an effect of that name.
Ref<Object> attachAilment(const Ref<Object>& effect, Object& victim, const std::string& name) {
    constexpr float height = 0.5f;
    if (!effect || victim.child(name)) return {};
    Object& ailment = scene::copy(*effect, victim.position() + axisUp * height, fromEuler({-90, 0, 0}));
    ailment.setParent(victim);
    // The name is what the check above looks for next time, so it must be set on the copy.
    ailment.setName(name);
    return ailment;
}

}  // namespace

void AreaDamage::describe(Type<AreaDamage>& type) {
    type.field("targetNames", &AreaDamage::targetNames);
    type.field("damageEffectPrefab", &AreaDamage::damageEffectPrefab);
    type.field("damage", &AreaDamage::damage);
    type.field("armorDamage", &AreaDamage::armorDamage);
    type.field("damageInterval", &AreaDamage::damageInterval);
    type.field("isHeavyDamage", &AreaDamage::isHeavyDamage);
}

void AreaDamage::EnableTrigger(bool on) {
    switchFirst<Collider>(object(), on);
}

void AreaDamage::onStart() {
    damageIntCount.start(damageInterval);
    EnableTrigger(true);
}

void AreaDamage::onTriggerStay(const Collider& other) {
    for (const std::string& word : targetNames) {
        // The name is tested before the tick, so strangers do not use up the shared count.
        if (other.object().nameContains(word) && damageIntCount.tick()) hurt(other.object());
    }
}

void AreaDamage::hurt(Object& victim) const {
    // With damage 100 and armorDamage 0 the suit layer takes 10; an armorDamage of 25 is used as
    // it stands.
    const float suitDamage = armorDamage == 0 ? damage * 0.1f : armorDamage;
    victim.send(isHeavyDamage ? hits::bulletStrong : hits::bullet,
                victim.layer() == layers::suit ? suitDamage : damage);
    attachAilment(damageEffectPrefab, victim, "statusAilment_Effect");
}

void FireBeamDamage::onFrame() {
    switchFirst<Collider>(object(), get<Particles>()->isPlaying());
}

void FireBeamDamage::onTriggerStay(const Collider& other) {
    constexpr float damage = 40;
    if (isBody(other) && intervalCounter.tick()) other.object().send(hits::melee, damage, Receiver::optional);
}

void PlantColliderDamageScript::describe(Type<PlantColliderDamageScript>& type) {
    type.field("statusAilmentPrefab", &PlantColliderDamageScript::statusAilmentPrefab);
    type.field("exposedTime", &PlantColliderDamageScript::exposedTime);
}

void PlantColliderDamageScript::onTriggerStay(const Collider& other) {
    constexpr float damage = 10;
    if (!isBody(other)) return;
    // The timer belongs to the zone and each report from a body adds to it, so two bodies inside
    // fill it twice as fast as one.
    timer_exposure += time::delta();
    if (timer_exposure < exposedTime) return;
    log::info("AttachStatusAilment ");
    // One reference serves the whole zone: while it is set, no second effect is attached, even to
    // another victim.
    if (!ailmentTransform) ailmentTransform = attachAilment(statusAilmentPrefab, other.object(), "statusAilmentPrefab");
    other.object().send(hits::bullet, damage);
    timer_exposure = 0;
}

void DamageColliderScript::onTriggerEnter(const Collider& other) {
    constexpr float harmlessSpeed = 0.05f;
    constexpr float propDamage = 2000;
    constexpr float playerDamage = 200;
    // At a standstill, or without an agent above it, the bumper does nothing.
    if (!agent || length(agent->velocity()) <= harmlessSpeed) return;
    Object& struck = other.object();
    if (struck.tag() == tags::destructible) struck.send(hits::objectBreak, propDamage);
    if (struck.tag() == tags::player) struck.send(hits::bulletStrong, playerDamage);
}

}  // namespace zel
