#pragma once

#include "platform/render.h"
#include "platform/step_timer.h"

namespace zel {

/// What every gun turret has: a head that pans, a lamp, a cadence counted in frames, and a tracer.
class Turret : public Component {
public:
    static void describe(Type<Turret>& type);

    Ref<Object> turretHead;
    Ref<Renderer> activeColor;  ///< Green while engaging, red otherwise.
    bool isEnabled = false;
    float bulletDamage = 10000;
    float attackDistance = 10;
    float turretPanSpeed = 4;
    int shotInterval = 15;  ///< Frames between two shots.
    Ref<Object> hitObjectEffect;
    Ref<Object> bloodEffect;
    Ref<Object> metalHitEffect;
    Ref<Object> targetPlayer;

protected:
    /// The muzzle is active only while it flashes; its tracer is then stretched to the impact.
    struct Gun {
        Ref<Object> point;
        Ref<Object> trail;
        float trailWidth = 0.1f;
        float trailLength = 1.5f;  ///< Of the tracer at scale 1.
    };

    /// Each frame in which time passes and the head is still on.
    virtual void operate() = 0;

    void showEngaged(bool engaged);
    bool isTargetInRange() const { return turretHead->distanceTo(*targetPlayer) <= attackDistance; }
    void panTowards(Vec3 point);
    /// Counts a frame.
    bool isShotDue();
    std::optional<RayHit> shoot(const Gun& gun, float spread);

private:
    void onFrame() final;

    Vec3 targetLerpValue{0};
    int frameCount = 0;
};

/// The basic turret: it fires at its one target whenever that is in range, seen or not.
class TurretAIScript final : public Turret {
public:
    static void describe(Type<TurretAIScript>& type);

    TurretAIScript() { bulletDamage = 10; }

    Ref<Object> gunPoint;
    Ref<Object> fireTrail;

private:
    void onStart() override { gunPoint->setActiveRecursively(false); }
    void operate() override;
    void strike(const RayHit& hit) const;
};

}  // namespace zel
