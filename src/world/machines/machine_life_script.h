#pragma once

#include "platform/physics.h"
#include "platform/step_timer.h"
#include "state/mission/mission_tally.h"

namespace zel {

/// The life of a machine or of one part of it. After death it smokes, and may explode, sink and go.
class MachineLifeScript final : public Component {
public:
    static void describe(Type<MachineLifeScript>& type);

    static inline int& enemyTankCount = tally.enemyTankCount;
    static inline int& enemyVehicleCount = tally.enemyVehicleCount;

    float life = 100;
    float armor = 10;
    bool isDestructible = false;  ///< Sinks and is removed; otherwise it stays as a wreck.
    bool isExplosive = false;
    bool instantExplode = false;
    bool disableMelleeDamage = false;
    Ref<Object> smokesPrefab;
    Ref<Object> destroyExplosion;

    float remainingLife = 0;
    bool isDead = false;
    bool isAttacked = false;
    bool isEMPhit = false;

    void setLife(int lifeValue, int armorValue);

private:
    void onCreate() override;
    void onStart() override { remainingLife = life; }
    void onStep() override;
    void onTriggerEnter(const Collider& other) override;

    void BulletHit(float damage) { takeHit(damage, damage > 0); }
    void MeleeHit(float damage) { takeHit(damage, !disableMelleeDamage); }
    void EMPHit(float damage);
    void ignoreHit() {}
    void takeHit(float damage, bool hurts);
    void PlayDead();
    void stepWreck();
    void sink();
    void catchFire();
    bool isMainPlayer() const;

    int destroyCount = 260;      ///< Steps until the wreck is removed.
    float moveDownPosition = 0;  ///< Metres that it sinks in a step.
    bool isExploded = false;
    StepTimer EMPhitDurationCount{260};
    StepTimer resetIsAttackedCounter{700};
};

}  // namespace zel
