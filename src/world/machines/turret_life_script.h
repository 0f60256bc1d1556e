#pragma once

#include "platform/audio.h"
#include "platform/step_timer.h"

namespace zel {

/// The life of a gun turret. It takes hits at full value, and loses its head at death.
class TurretLifeScript final : public Component {
public:
    static void describe(Type<TurretLifeScript>& type);

    float life = 5000;
    float armor = 50;  ///< Added to the life once.
    Ref<Object> turretHead;
    Ref<Object> explosionEffectPrefab;
    Sound explosionSound;

    bool isDead = false;
    bool isEMPhit = false;

private:
    void onStart() override { life += armor; }
    void onStep() override;

    void BulletHit(float damage);
    void EMPHit(float damage);
    void PlayDead();

    StepTimer empHitCount{260};
};

}  // namespace zel
