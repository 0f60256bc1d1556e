#pragma once

#include "platform/physics.h"
#include "state/mission/mission_tally.h"
#include "world/machines/enemy_monitor.h"

// Volumes that note who enters them, for mission rules, guardians and cannons to read.

namespace zel {

/// Latches when the object of that exact name enters.
class SeenTrigger final : public Component {
public:
    static void describe(Type<SeenTrigger>& type);

    bool isTriggered = false;
    std::string objectName = "MainPlayer";

    void EnableTrigger(bool on) { get<Collider>()->setEnabled(on); }

private:
    void onStart() override;
    void onTriggerEnter(const Collider& other) override;
};

/// Latches when something enters whose name contains one of the words.
class InfiltrationTriggerScript final : public Component {
public:
    static void describe(Type<InfiltrationTriggerScript>& type);

    std::vector<std::string> enemyNames;
    bool isTriggered = false;

private:
    void onStart() override { isTriggered = false; }
    void onTriggerEnter(const Collider& other) override;
};

/// Lists the living enemies inside it.
class AreaEnemyMonitorTrigger final : public Component, public EnemyMonitor {
public:
    static void describe(Type<AreaEnemyMonitorTrigger>& type);

    bool isActive = true;
    std::string targetTag = "Body";
    std::vector<std::string> targetNames{"AI_Enemy", "AI_Panzer"};
    std::vector<Ref<Object>> enemiesDetected;

    Ref<Object> firstEnemy() const override { return enemiesDetected.empty() ? nullptr : enemiesDetected.front(); }

private:
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;
    void onLateFrame() override;

    float timer_update = 0;
};

/// Counts once when the player walks through it, and vanishes.
class WayPointOScript final : public Component {
public:
    static void describe(Type<WayPointOScript>& type);

    static inline int& totalWaypointReached = tally.totalWaypointReached;

    Ref<Object> oMark;

    void enableWaypoint(bool on);

private:
    void onTriggerEnter(const Collider& other) override;

    bool isReached = false;
};

}  // namespace zel
