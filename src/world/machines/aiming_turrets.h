#pragma once

#include "platform/audio.h"
#include "world/machines/turret.h"
#include "world/machines/turret_life_script.h"

namespace zel {

/// A turret that picks the nearest of the player's side, needs to see it, and warms up before it fires.
class AimingTurret : public Turret {
public:
    static void describe(Type<AimingTurret>& type);

    Ref<Object> headLookPoint;
    Sound fireMgunSound;
    Sound turretOnSound;
    Ref<Object> soundTagHGun;

protected:
    explicit AimingTurret(float heightAimedAt) : aimHeight(heightAimedAt) {}

    void onStart() override { turretLife = get<TurretLifeScript>(); }
    /// Each frame while it aims.
    virtual void fire() = 0;
    /// Each frame without a target in range and in sight.
    virtual void standDown() {}
    void fireBullet(const Gun& gun, float spread);

private:
    static constexpr int warmupFrames = 20;

    void operate() final;
    Ref<Object> nearestTarget() const;
    bool seesTarget();
    /// Whether it is still at it.
    bool warmUp();

    float aimHeight;
    Ref<TurretLifeScript> turretLife;
    int warmupCount = warmupFrames;
    int sightStoopedCount = 100;  ///< Sight rays in a row that something has blocked.
};

/// Fires bursts of ten.
class CSingleBarrelTurretScript final : public AimingTurret {
public:
    static void describe(Type<CSingleBarrelTurretScript>& type);

    CSingleBarrelTurretScript() : AimingTurret(0.05f) {}

    Ref<Object> gunPoint1;
    Ref<Object> fireTrail1;

private:
    void onStart() override;
    void fire() override;

    int fireCount = 0;
    StepTimer frameCount2{40};  ///< The pause after a burst, in frames.
};

/// Fires its barrels in turn, without a pause.
class DoubleBarrelTurretScript final : public AimingTurret {
public:
    static void describe(Type<DoubleBarrelTurretScript>& type);

    DoubleBarrelTurretScript() : AimingTurret(0.8f) {}

    Ref<Object> gunPoint1, gunPoint2;
    Ref<Object> fireTrail1, fireTrail2;

private:
    void onStart() override;
    void fire() override;

    bool shotSwitch = false;
};

/// Charges between bolts, which throw the player down and spare soldiers.
class ElectricTurretAIScript final : public AimingTurret {
public:
    static void describe(Type<ElectricTurretAIScript>& type);

    ElectricTurretAIScript() : AimingTurret(0) {}

    Ref<Object> gunPoint;
    Ref<Object> fireTrail;
    Ref<Object> chargeEffect;

private:
    void onStart() override;
    void fire() override;
    void standDown() override { showCharge(false); }
    void showCharge(bool shown);
    void strike(const RayHit& hit) const;
};

}  // namespace zel
