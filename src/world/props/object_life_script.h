#pragma once

#include "platform/physics.h"
#include "platform/step_timer.h"

namespace zel {

/// The life of a prop. A bullet takes one point, a blast or a blow its full damage, and an EMP hit makes it float.
class ObjectLifeScript final : public Component {
public:
    static void describe(Type<ObjectLifeScript>& type);

    float life = 100;
    Ref<Object> destroyEffectPrefab;
    bool removeRigidBody = false;
    bool noRenderRemoval = false;  ///< Stays in sight until it is removed.

    bool isDead = false;
    bool isEMPhit = false;

private:
    void onStart() override;
    void onStep() override;
    void onFrame() override;

    void BulletHit() { loseLife(1); }
    void ObjectBreakHit(float damage);
    void EMPHit(float damage);
    void loseLife(float points);
    void PlayDead();

    StepTimer destroyDelayCount{60};  ///< In frames.
    StepTimer EMPhitDurationCount{260};
};

/// Catches fire at the first blast.
class ObjectBurnScript final : public Component {
public:
    static void describe(Type<ObjectBurnScript>& type);

    Ref<Object> burningEffectPrefab;
    float yOffset = 0;

private:
    void ObjectBreakHit();

    bool onlyOnce = false;
};

/// Takes bullets without harm.
class ObjectBulletHitScript final : public Component {
public:
    static void describe(Type<ObjectBulletHitScript>& type);

private:
    void BulletHit() {}
};

/// A switch that an EMP hit turns on for a while.
class PoweredObjectScript final : public Component {
public:
    static void describe(Type<PoweredObjectScript>& type);

    bool isPowered = false;
    float powerUpDurationSec = 10;  ///< It lasts until the next whole second after this.
    Ref<Object> powerUpEffect;

private:
    void onStep() override;
    void EMPHit();
    void ignoreHit() {}

    StepTimer EMPhitDurationCount{260};
};

}  // namespace zel
