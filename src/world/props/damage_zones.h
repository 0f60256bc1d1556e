#pragma once

// Volumes that hurt. Each has one pace, which everyone inside it shares.

#include "platform/navigation.h"
#include "platform/step_timer.h"

namespace zel {

/// A hazard that hurts those whom it knows by name, and leaves a status effect on them.
class AreaDamage final : public Component {
public:
    static void describe(Type<AreaDamage>& type);

    std::vector<std::string> targetNames{"MainPlayer", "AI_Enemy"};
    Ref<Object> damageEffectPrefab;
    float damage = 100;
    float armorDamage = 0;    ///< To the armour suit; 0 means a tenth of `damage`.
    int damageInterval = 10;  ///< Reports that pass between two hits.
    bool isHeavyDamage = true;

    void EnableTrigger(bool on);

private:
    void onStart() override;
    void onTriggerStay(const Collider& other) override;
    void hurt(Object& victim) const;

    StepTimer damageIntCount;
};

/// Burns whatever is in it while the particles on its object play.
class FireBeamDamage final : public Component {
    void onFrame() override;
    void onTriggerStay(const Collider& other) override;

    StepTimer intervalCounter{30};
};

/// Poisons whatever stays in it for long enough.
class PlantColliderDamageScript final : public Component {
public:
    static void describe(Type<PlantColliderDamageScript>& type);

    Ref<Object> statusAilmentPrefab;
    float exposedTime = 2;

private:
    void onTriggerEnter(const Collider&) override { timer_exposure = 0; }
    void onTriggerExit(const Collider&) override { timer_exposure = 0; }
    void onTriggerStay(const Collider& other) override;

    float timer_exposure = 0;
    Ref<Object> ailmentTransform;
};

/// The bumper of a moving agent: it smashes props and knocks the player.
class DamageColliderScript final : public Component {
    void onStart() override { agent = object().getAbove<NavAgent>(); }
    void onTriggerEnter(const Collider& other) override;

    Ref<NavAgent> agent;
};

}  // namespace zel
