/*
 * Watches lives late in the frame and carries a death over to another object, and strips leftover
 * effects from visitors to a volume.
 */
#include "player/life/life_links.h"

#include "player/life/hit_messages.h"

namespace zel {

void DoubleDeathScript::describe(Type<DoubleDeathScript>& type) {
    type.field("otherLife", &DoubleDeathScript::otherLife);
}

void DoubleDeathScript::onLateFrame() {
    constexpr int fatalDamage = 5000000;
    // Equal states mean that both live or both are dead; otherwise the blow is repeated each frame
    // until the survivor dies.
    if (!thisLife || !otherLife.isSet() || thisLife->isDead == otherLife->isDead) return;
    const LifeScript& survivor = thisLife->isDead ? *otherLife : *thisLife;
    survivor.object().send(hits::meleeStrong, fatalDamage);
}

void SwitchCharacterOnDeath::describe(Type<SwitchCharacterOnDeath>& type) {
    type.field("charToSwitch", &SwitchCharacterOnDeath::charToSwitch);
}

void SwitchCharacterOnDeath::onLateFrame() {
    // An active replacement stops this from running again and moving it back to the corpse.
    if (!thisLife || !thisLife->isDead || !charToSwitch || charToSwitch->isActive()) return;
    charToSwitch->setPosition(position());
    charToSwitch->setRotation(object().rotation());
    charToSwitch->setActive(true);
}

void RemoveAilmentsScript::describe(Type<RemoveAilmentsScript>& type) {
    type.field("targetNames", &RemoveAilmentsScript::targetNames);
}

void RemoveAilmentsScript::onTriggerEnter(const Collider& other) {
    const Object& visitor = other.object();
    // An empty list matches nobody, so no effects are removed.
    if (std::ranges::none_of(targetNames, [&](const std::string& text) { return visitor.nameContains(text); })) return;
    for (const Ref<Object>& child : visitor.children()) {
        if (child->nameContains("statusAilment_Effect")) child->destroy();
    }
}

}  // namespace zel
