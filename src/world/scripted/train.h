#pragma once

#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/spline.h"

namespace zel {

/// An engine and three cars on a path. It may halt at a station, and derails at anything on the track but a prop.
class TrainEngineScript final : public Component {
public:
    static void describe(Type<TrainEngineScript>& type);

    Ref<SplineDriver> engineDriver, backTrainDriver1, backTrainDriver2, backTrainDriver3;
    float carSpacing = 0;  ///< Above 0, the cars are lined up behind the engine at the start, so many metres apart.
    Ref<Object> trackLookPoint;
    Sound hornSound;
    Sound brakeSound;  ///< As it halts.
    Sound crashSound;
    Ref<Object> soundTagCrash;
    float startTimer = 0;  ///< Seconds before it sets off; from the start on, steps.
    float speed = -10;     ///< Negative runs towards the path's start. A train with a station must run forwards.
    bool isRunning = true;
    bool isDerailable = true;
    bool isOneStopOnly = false;
    float stationStopLocation = 0;  ///< Where it begins to brake; 0 for no station.
    int stationStopDelay = 5000;    ///< Steps.
    float hornLocation = 190;
    float stopLocation = 0;

    bool isStart = false;
    bool isDerailed = false;
    float currentSpeed = 0;  ///< Ten times the last frame's travel.

    bool isFastEnoughToHurt() const { return isRunning && currentSpeed > 2; }

private:
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onLateFrame() override;
    void onCollisionEnter(const Contact& contact) override;

    /// The engine first.
    std::vector<Ref<SplineDriver>> drivers() const;
    void coupleCars();
    /// At `stopLocation`, or past it during the last frame.
    bool hasReachedStop(float before, float now) const;
    /// The end of an open line that it runs towards, whichever way that is.
    bool isAtEndOfLine(float location) const;
    void haltForGood();
    void stepStation();
    void haltAtStation();
    void leaveStation();
    void checkTrack();
    void derail();
    void stepStart();
    void playRunningSounds() const;
    void stopRunningSounds() const;

    int derailmentSlowdownCount = 30;
    bool readyForDerailment = false;
    float savedSpeed = 0;
    Vec3 lastPosition{0};
};

/// Hurts the player for as long as he touches a moving car.
class TrainSideHitScript final : public Component {
public:
    static void describe(Type<TrainSideHitScript>& type);

    Ref<TrainEngineScript> mainTrain;

private:
    void onCollisionStay(const Contact& contact) override;
};

}  // namespace zel
