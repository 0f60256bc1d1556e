/*
 * Decides win, loss and exit for six missions. Each class ties its members to named scene objects
 * in describe(), and the judge() methods here run again and again, working out the state afresh
 * from the scene. Order inside a pass matters: being seen is handled before openExit(), so the
 * opening has the last word. Facts that must count a single time sit in Once members, and
 * prepareReplay() adds enemies or cuts pickup money.
 */
#include "ai/soldier/agent_nav_mesh_script.h"
#include "missions/end_shot_rule.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "platform/navigation.h"
#include "state/game_data.h"

namespace zel {
namespace {

// The missions against soldiers alone.

constexpr float noticeSeconds = 6;

// The chapter table starts this exit open, so an unseen player can leave without taking anyone
// down.
class Mission_1_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_1_Rules>& type) {
        SceneLinks(type).add("extraEnemy1", &Mission_1_Rules::extraEnemy1);
    }

private:
    void prepareReplay() override { reinforce(*extraEnemy1); }

    void judge() override {
        lockDownIf(isSeen());
        // With a guard still up the pass ends here, and the exit stays as lockDownIf() left it.
        if (!areExactlyAllDown()) return;
        calmDown();
        openExit();
    }

    Ref<Object> extraEnemy1;
};

class Mission_2_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_2_Rules>& type) {
        SceneLinks(type).numbered("extraEnemy", &Mission_2_Rules::extraEnemies);
    }

private:
    void prepareReplay() override {
        for (const Ref<Object>& extra : extraEnemies) reinforce(*extra);
    }

    void judge() override {
        chaseIf(isSeen());
        if (areAllDown()) declareWin();
    }

    Objects<2> extraEnemies;
};

class Mission_3_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_3_Rules>& type) {
        SceneLinks(type)
            .numbered("extraEnemy", &Mission_3_Rules::extraEnemies)
            .add("document", &Mission_3_Rules::document)
            .add("techPoint500", &Mission_3_Rules::techPoint500);
    }

private:
    void prepareReplay() override {
        for (const Ref<Object>& extra : extraEnemies) reinforce(*extra);
        money.reduceForReplay(*techPoint500);
    }

    // Taking down the guards only calms things. The document alone opens the exit.
    void judge() override {
        chaseIf(isSeen());
        if (areExactlyAllDown()) calmDown();
        // isTaken() stays true on later passes; when() lets the block through once, so the
        // announcement is not restarted each time.
        if (documentAcquired.when(isTaken(document))) {
            announce("Document acquired, go back to complete the mission.", noticeSeconds);
            openExit();
        }
        // Outside the block above, so the pickup pays whether or not the document has been taken.
        money.payIfTaken(techPoint500);
    }

    Objects<2> extraEnemies;
    Ref<Object> document;
    Ref<Object> techPoint500;
    PickupCredit money{500};
    Once documentAcquired;
};

class Mission_4_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_4_Rules>& type) {
        SceneLinks(type)
            .add("extraEnemy1", &Mission_4_Rules::extraEnemy1)
            .add("prisonDoor", &Mission_4_Rules::prisonDoor)
            .add("techPoint1000", &Mission_4_Rules::techPoint1000);
    }

private:
    void prepareReplay() override {
        reinforce(*extraEnemy1);
        money.reduceForReplay(*techPoint1000);
    }

    void judge() override {
        // A failed pass ends before lockdown, rescue or payment. Once isEndGame is set, a civilian
        // death no longer fails the mission.
        if (LifeScript::civilianDeadCount > 0 && !GameDataScript::isEndGame) {
            fail("Civilians have died. \nMission Failed!");
            return failMusic();
        }
        lockDownIf(isSeen());
        if (areAllDown()) awaitRescue();
        money.payIfTaken(techPoint1000);
    }

    // Runs only on passes with all enemies down. If the door breaks while one of three soldiers
    // still stands, prisonersFreed has not happened yet; it happens when the last one drops.
    void awaitRescue() {
        if (missionMonitor->missionStatString.empty()) status("All enemies are down, free the civilians.");
        calmDown();
        if (prisonersFreed.when(isRemoved(prisonDoor)))
            announce("Get to the extraction point to complete the mission.", noticeSeconds);
        // Again and again, since a sleeper who wakes and sees the player shuts it.
        if (prisonersFreed.hasHappened()) openExit();
    }

    Ref<Object> extraEnemy1;
    Ref<Object> prisonDoor;
    Ref<Object> techPoint1000;
    PickupCredit money{1000};
    Once prisonersFreed;
};

class Mission_19_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_19_Rules>& type) {
        SceneLinks(type)
            .add("extraEnemy1", &Mission_19_Rules::extraEnemy1)
            .add("generalLife", &Mission_19_Rules::generalLife)
            .add("generalAgent", &Mission_19_Rules::generalAgent)
            .add("helicopter", &Mission_19_Rules::helicopter)
            .add("heliPadPoint", &Mission_19_Rules::heliPadPoint);
    }

private:
    // The test is strict: at 60 the pass goes on, at 60.5 the mission fails.
    static constexpr float escapeHeight = 60;

    void prepareReplay() override { reinforce(*extraEnemy1); }

    void judge() override {
        if (helicopter->position().y > escapeHeight) return fail("The General have escaped.\n Mission Failed!");
        if (generalAgent->soundAllertLevel == 2 || generalLife->isAttacked) {
            status("Allert Level Raised.\nThe Target is escaping.");
            // noAttacking doubles as the mark that he has been sent, so his route is not reset on
            // each pass while the sound level stays at 2.
            if (!generalAgent->noAttacking) sendGeneralToHelicopter();
        }
        lockDownIf(isSeen());
        if (!generalLife->isDead) return;
        status("Assasination Complete. \n Get to the extraction point.");
        openExit();
    }

    void sendGeneralToHelicopter() {
        AgentNavMeshScript& general = *generalAgent;
        // The hit that set him off is used up here. A later one brings back the alert text but,
        // with noAttacking set, no second order.
        generalLife->isAttacked = false;
        general.isOnAlertPursuit = false;  // Or, having turned on the player, he would stay and stare.
        general.patrolWait = 3;
        general.patrolWaitCount = 0;
        general.isSoundDetected = false;
        general.get<NavAgent>()->speed = 3;
        general.isPatroling = general.noLooking = general.noAttacking = true;
        general.SetAllPatrolPoints(heliPadPoint);
    }

    Ref<Object> extraEnemy1;
    Ref<LifeScript> generalLife;
    Ref<AgentNavMeshScript> generalAgent;
    Ref<Object> helicopter;
    Ref<Object> heliPadPoint;
};

// Has no judge() of its own: the verdict is left to EndShotRule, whose inherited boss member is
// linked here.
class Mission_20_Rules final : public EndShotRule {
public:
    static void describe(Type<Mission_20_Rules>& type) {
        SceneLinks(type).add("perfectSoldierLife", &Mission_20_Rules::boss);
    }

private:
    void prepare() override { findCameras("/EndCameraContainer/End Camera", "EndCameraContainer", {-4, 4, -4}); }
};

}  // namespace

// The classes sit in an unnamed namespace, so a new rule needs its line here to be reachable from
// outside.
void addChapter1OutpostRules(Registry& types) {
    types.add<Mission_1_Rules>("Mission_1_Rules");
    types.add<Mission_2_Rules>("Mission_2_Rules");
    types.add<Mission_3_Rules>("Mission_3_Rules");
    types.add<Mission_4_Rules>("Mission_4_Rules");
    types.add<Mission_19_Rules>("Mission_19_Rules");
    types.add<Mission_20_Rules>("Mission_20_Rules");
}

}  // namespace zel
