#pragma once

#include "ai/common/patrol_agent.h"
#include "ai/vehicles/crewed.h"
#include "ai/vehicles/vehicle_parts.h"
#include "platform/audio.h"

namespace zel {

/// What the two tank agents share. A tank has no life of its own: it reads those of its five parts, and stops for good
/// when a vital one dies. One tagged "Player" is an ally.
class Tank : public PatrolAgent, public Crewed {
public:
    static void describe(Type<Tank>& type);

    bool isRunning = false;
    int tankOperators = 5;  ///< The cannon needs two, the machine gun three.
    float walkSpeed = 1;
    float runSpeed = 3;
    float posXChar = -10;  ///< How far beside its target it drives.
    float posZChar = -10;

    float aimingPanSpeed = 4;
    float gunRange = 10;  ///< Both weapons rest within 10, so the gun needs more than that to fire at all.
    float cannonRange = 20;
    float cannonAccuracy = 2;
    int cannonLoadingInterval = 150;  ///< Steps.
    float shellExplodeDelay = 1.2f;   ///< Half the fuse of a shell at `cannonRange`, in seconds.
    float shellRange = 2;

    vehicles::Part turretLife, leftTrackLife, rightTrackLife, engineLife, bodyLife;
    Ref<Object> lookPoint, leftTrack, rightTrack, turretHead;
    Ref<Object> gunY, gunPoint, gunFireTrail;
    Ref<Object> cannonY, cannonPoint;  ///< The muzzle's parent is the barrel.
    Ref<Object> cannonShellPrefab, hitObjectEffect, bloodEffect;
    Sound tankEngineSound, tankCannonSound, tankGunSound, allertSound;

    /// Whether a vital part is dead.
    bool isWrecked() const { return isPowerLost() || isCrippled(); }

protected:
    /// What a tank drives to decides how near it goes.
    enum class Goal { noise, patrolPoint, tank, other };

    // Where the two agents differ.

    /// Either of these two stops the tank for good; only the first silences its engine.
    virtual bool isPowerLost() const = 0;
    virtual bool isCrippled() const = 0;
    virtual bool heedsHits() const { return true; }
    virtual int& sightingsOfFamily() = 0;
    virtual bool isTargetOnSight(const Object& target) = 0;
    virtual bool isCamouflaged(const Object& /*candidate*/) const { return false; }
    virtual Vec3 destinationFor(const Ref<Object>& goal, bool isOutOfSight) = 0;
    virtual Ref<Object> effectOnArmour(const Ref<Object>& usual) const { return usual; }
    virtual void pitchBarrel(Vec3 /*aim*/) {}
    virtual void onDriven() {}
    /// The engine has died, or it or a track is stunned.
    virtual void onStalled() {}
    virtual void onTargetHeld() {}
    virtual void onCannonStep() {}

    Goal kindOf(const Ref<Object>& goal) const;
    bool isTrackDead() const { return vehicles::isDead(leftTrackLife) || vehicles::isDead(rightTrackLife); }
    Ref<Object> FindClosestVisibleTarget();

private:
    static constexpr int burstSteps = 55;

    void onStart() override;
    void onStep() override;
    void SoundSenseMsg(int level) { hear(level, walkSpeed, runSpeed); }
    void ignoreMessage() {}

    // tank.cpp
    void noticeHits();
    void patrol();
    bool GoToTarget(Ref<Object> goal, bool isOutOfSight = false);
    void Stop();
    void ResetAIPlayer();
    void StopTracksPermanently();
    void unloadTankOperators();
    void IdleAnim() { playIdleEngine(true); }
    void playIdleEngine(bool on);
    void tankEngineUpdate();
    void runTracks(bool running, float speed);

    // tank_pursuit.cpp
    Ref<Object> FindClosestTarget() const { return vehicles::closestTarget(targetTagName, position()); }
    bool isOnFieldOfView(const Object& origin, const Object& target, float angle);
    void lookForEnemies();
    /// False when the step ends here, without the weapons.
    bool pursue();
    void engage(const Object& target);
    void turnTurret(const Object& target, bool isInSight);
    void armGun(const Object& target, float gap);
    void armCannon(const Object& target, float gap);

    // tank_weapons.cpp
    void MachineGunAttack() { gunShootingCount = burstSteps; }
    void CannonAttack() { cannonShootingCount = burstSteps; }
    void stepGun();
    void stepCannon();
    void fireRandomShot(const Object& origin, float min, float max);
    Ref<Object> strike(const RayHit& hit) const;
    void fireShell();
    void report(const Sound& sound) const;
    void ShowGunMuzzleFlash(float tracerLength);
    void ShowCannonMuzzleFlash();

    bool isAttacked = false;
    bool hasStoppedForGood = false;
    Vec3 targetLerpValue{0};   ///< The eased aim point.
    int gunShootingCount = 0;  ///< Steps left of the burst.
    int cannonShootingCount = 0;
    StepTimer gunShootInterval{8};
    StepTimer cannonShootInterval{150};
};

}  // namespace zel
