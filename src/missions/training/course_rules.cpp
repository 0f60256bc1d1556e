/*
 * Judges the training courses by reading the shared counts of sightings and casualties in every
 * frame and turning them into music, status texts and failures. No rule here declares a win
 * itself. Two small bases hold the behaviour that several courses share, and the function at the
 * end registers each class under the name that the mission table builds for it.
 */
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "world/doors/security_gates.h"

namespace zel {
namespace {

// The courses that are won by getting to the other side.

/// Nothing can be lost here; the rule only minds the music.
class FirstStepsRule : public MissionRule {
    void judge() override {
        if (isSeen()) status("");
        // The counts are tested apart: one asleep and one dead do not add up to two here.
        if (LifeScript::enemySleepingCount == 2 || LifeScript::enemyDeadCount == 2) {
            calmDown();
            status("");
        }
        // Comes after `calmDown`, which has cleared the sightings, so the normal music it asked
        // for is not overridden.
        chaseIf(isSeen());
    }
};

class GuardedCourseRule : public MissionRule {
protected:
    // The chase is requested first because the last request of a frame wins: once all are down,
    // `calmDown` replaces it with normal music. A dead civilian takes precedence over that and
    // only clears the sightings.
    void judge() override {
        chaseIf(isSeen());
        if (LifeScript::civilianDeadCount > 0) {
            forgetSightings();
        } else if (areAllDown()) {
            calmDown();
        }
    }
};

class Training_1_Rules final : public FirstStepsRule {};
class Training_3_Rules final : public FirstStepsRule {};
// Adds no judgement of its own, but the class must exist, since its name leads the base to the
// table row.
class Training_6_Rules final : public MissionRule {};
class Training_10_Rules final : public GuardedCourseRule {};
class Training_17_Rules final : public MissionRule {};

class Training_8_Rules final : public MissionRule {
    void judge() override {
        if (!isSeen()) return;
        fail("You have been spotted. \nMission Failed!");
        // Stands last so that it is the music request that counts in this frame.
        chaseMusic();
    }
};

class Training_11_Rules final : public GuardedCourseRule {
public:
    static void describe(Type<Training_11_Rules>& type) { SceneLinks(type).add("gate", &Training_11_Rules::gate); }

private:
    void judge() override {
        GuardedCourseRule::judge();
        // With both guards down, nobody is left to open it.
        if (areAllDown()) gate->OpenDoor();
    }

    Ref<GateDualTriggerScript> gate;
};

// Being seen takes precedence over a soldier down, so only one reason is given per frame. A
// soldier put to sleep counts as much as a dead one.
class Training_15_Rules final : public MissionRule {
    void judge() override {
        if (isSeen()) {
            fail("You've been spotted. \nMission Failed!");
            chaseMusic();
        } else if (downCount() > 0) {
            fail("You shot down a soldier. \nMission Failed!");
        }
    }
};

class Training_19_Rules final : public MissionRule {
    static constexpr int techPointBonus = 2000;

    // On a replay the bonus counts as already paid.
    void prepareReplay() override { isBonusAccuired = true; }

    void judge() override {
        if (MissionMonitor::playerGunShots > 0) return status("Gun Shot Detected, No Bonus points.");
        // The flag is only touched once the player is extracted, because `||` stops at the first
        // true operand. The first such frame sets it and goes on to pay; later frames return here.
        if (!isExtracted() || std::exchange(isBonusAccuired, true)) return;
        missionMonitor->timeBonusTP += techPointBonus;
        log::info("Bonus Acquired");
    }

    bool isBonusAccuired = false;
};

}  // namespace

void addTrainingCourseRules(Registry& types) {
    types.add<Training_1_Rules>("Training_1_Rules");
    types.add<Training_3_Rules>("Training_3_Rules");
    types.add<Training_6_Rules>("Training_6_Rules");
    types.add<Training_8_Rules>("Training_8_Rules");
    types.add<Training_10_Rules>("Training_10_Rules");
    types.add<Training_11_Rules>("Training_11_Rules");
    types.add<Training_15_Rules>("Training_15_Rules");
    types.add<Training_17_Rules>("Training_17_Rules");
    types.add<Training_19_Rules>("Training_19_Rules");
}

}  // namespace zel
