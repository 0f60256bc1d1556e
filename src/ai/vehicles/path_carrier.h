#pragma once

#include "ai/common/state_marks.h"
#include "ai/vehicles/crewed.h"
#include "ai/vehicles/vehicle_parts.h"
#include "platform/audio.h"
#include "platform/spline.h"

namespace zel {

/// An unarmed vehicle that follows a path, and puts its soldiers down when it is hit, hears a noise or sees a target.
/// It switches itself off at the end of an open path, and can then be started again.
class PathCarrier : public Component, public Crewed {
public:
    static void describe(Type<PathCarrier>& type);

    Ref<SplineDriver> driver;  ///< The one on its own object.
    float speed = 10;
    bool isRunning = false;
    bool isPassive = false;  ///< A trailer: it only turns after the vehicle that is its parent.
    bool speedUpWhenHit = false;
    bool noLooking = false;
    float visibilityDistance = 10;  ///< In every direction.
    bool showDebugTargetTrail = true;
    int operatorCount = 5;  ///< With 0 it shows no alert.
    Ref<Object> lookPoint;
    Ref<Object> spawnPoint1, spawnPoint2, spawnPoint3, spawnPoint4, spawnPoint5;
    Sound engineSound, hornSound, allertSound;

    float lerpSpeed = 0;  ///< The speed of this frame.
    bool enemySensed = false;
    bool isAttacked = false;
    bool isDead = false;

protected:
    virtual void drive() = 0;
    /// On an alarm, or on touching the stop layer.
    virtual void halt() {}
    virtual bool isAnyPartHit() const = 0;
    virtual void inspectDamage() = 0;
    virtual void logHit() = 0;

    float cruisingSpeed() const;
    /// Moves on at `lerpSpeed`, with that clip and the engine running.
    void advance(std::string_view clip);
    void stopAnimation() const;
    void pauseEngine() const;

private:
    static constexpr int lookEnemyWait = 20;  ///< Frames.

    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onCollisionEnter(const Contact& contact) override;
    void SoundSenseMsg() { isSoundDetected = true; }
    void ignoreMessage() {}

    void leaveAtEndOfPath();
    void trailMainVehicle();
    bool isAttackedCheck();
    void keepWatch();
    bool isOnFieldOfView(const Object& target) const;
    void raiseAlarm(bool isAllerted);
    /// Soldiers who have seen their target ignore major noises.
    void unloadTankOperators(bool isAllerted);
    void AllertMark();

    Ref<PathCarrier> mainVehicle;
    Quat rotationLerp = noRotation;
    Eye eye;
    int lookEnemyCount = 0;
    bool isSoundDetected = false;
    bool hasSoundedAlarm = false;
};

}  // namespace zel
