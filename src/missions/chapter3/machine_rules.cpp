/*
 * Each rule object decides how one machine mission ends. The describe functions tie names in the
 * scene to member references, setUp puts the scene in its starting state, and judge reads those
 * references again on every pass to report a win, a failure, an open exit or a chase. Order inside
 * judge is priority: an early return for a failure hides a win that became true in the same pass.
 * Three of the rules give EliminationRule a target link and nothing else. The classes are local to
 * this file, so the rest of the program reaches them through addChapter3MachineRules.
 */
#include "ai/common/triggers.h"
#include "missions/elimination_rule.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "player/tags.h"
#include "world/explosives/c4e_bomb_script.h"

namespace zel {
namespace {

// The war against the droids.

class C3_Mission_10_Rules final : public EliminationRule {
public:
    static void describe(Type<C3_Mission_10_Rules>& type) {
        // The target member is inherited; the link name is all that this rule adds.
        SceneLinks(type).add("controlTower", &C3_Mission_10_Rules::target);
    }
};

class C3_Mission_12_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_12_Rules>& type) {
        SceneLinks(type).numbered("pod", &C3_Mission_12_Rules::pods).numbered("bomb", &C3_Mission_12_Rules::bombs);
    }

private:
    void judge() override {
        if (anyRemoved(pods)) return fail("Cargo was destroyed\nMission failed");
        // A lost pod has already returned above, so it outweighs three stopped bombs. Two stopped
        // out of three win nothing. There is no return here, so the chase state is still updated
        // in the winning pass.
        if (all(bombs, &C4EBombScript::isStopped)) declareWin();
        chaseIf(isHunted());
    }

    Objects<4> pods;
    std::array<Ref<C4EBombScript>, 3> bombs;
};

class C3_Mission_13_Rules final : public EliminationRule {
public:
    static void describe(Type<C3_Mission_13_Rules>& type) {
        SceneLinks(type).add("targetDroid", &C3_Mission_13_Rules::target);
    }
};

class C3_Mission_14_Rules final : public EliminationRule {
public:
    static void describe(Type<C3_Mission_14_Rules>& type) {
        SceneLinks(type).add("mainBrain", &C3_Mission_14_Rules::target);
    }
};

class C3_Mission_15_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_15_Rules>& type) {
        SceneLinks(type).add("targetDroid", &C3_Mission_15_Rules::targetDroid);
    }

private:
    static constexpr float headStartSeconds = 6;

    void setUp() override { targetDroid->setActive(false); }

    void judge() override {
        // Tested before the droid is used below. Once it is gone, each pass ends in this branch
        // and the chase state is left alone.
        if (isRemoved(targetDroid)) {
            status("Proceed to extraction\non the other side.");
            return openExit();
        }
        chaseIf(isHunted());
        // setUp switched the droid off. At 5.9 seconds it is still off, at 6 it comes on, and
        // later passes merely repeat the call.
        if (missionMonitor->elapsedTime >= headStartSeconds) targetDroid->setActive(true);
    }

    Ref<Object> targetDroid;
};

class C3_Mission_17_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_17_Rules>& type) {
        SceneLinks(type)
            .add("techPoint2500", &C3_Mission_17_Rules::techPoint2500)
            .numbered("scientist", &C3_Mission_17_Rules::scientists)
            .numbered("bkpSoldier_", &C3_Mission_17_Rules::backups)
            .numbered("rescueTrigger", &C3_Mission_17_Rules::rescueTriggers)
            .numbered("hostageGuard", &C3_Mission_17_Rules::guards);
    }

private:
    void prepareReplay() override { money.withdraw(*techPoint2500); }
    void setUp() override { setBackupsActive(false); }

    void judge() override {
        // Has to stay ahead of the tagging loop, which dereferences both scientists.
        if (anyRemoved(scientists)) return fail("Scientists died.\nMission failed!");
        if (all(rescueTriggers, &SeenTrigger::isTriggered)) return declareWin();
        chaseIf(isHunted());

        // At an alarm the soldiers hunt the scientists as they do the player, unless both guards are down.
        const bool areGuardsDown =
            std::ranges::all_of(guards, [](const auto& guard) { return guard && isDown(guard); });
        // An empty guard reference counts as not down, so areGuardsDown needs two valid
        // references. When both guards are down the scientists are tagged as bodies even during an
        // alarm. When neither condition holds, their tags are not touched.
        if (isHunted() || areGuardsDown) {
            for (const Ref<Object>& scientist : scientists)
                scientist->setTag(std::string(areGuardsDown ? tags::body : tags::player));
        }
        // The backups, hidden by setUp, answer the fall of both guards and not the alarm.
        if (areGuardsDown) setBackupsActive(true);

        // With two scientists, a seen count of 1 changes nothing and 2 opens the exit. There is no
        // return, so the pickup below is still paid in this pass.
        if (tally.civilianSeenCount >= std::ssize(scientists) && !isExtracted()) {
            status("Protect the scientists and get to extraction.");
            openExit();
        }
        money.payIfTaken(techPoint2500);
    }

    void setBackupsActive(bool on) {
        for (const Ref<Object>& soldier : backups) soldier->setActive(on);
    }

    Ref<Object> techPoint2500;
    Objects<2> scientists;
    Objects<2> backups;
    std::array<Ref<SeenTrigger>, 2> rescueTriggers;
    std::array<Ref<LifeScript>, 2> guards;
    PickupCredit money{2500};
};

class C3_Mission_18_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_18_Rules>& type) {
        SceneLinks(type).numbered("tank", &C3_Mission_18_Rules::tanks, "Life");
    }

private:
    void judge() override {
        if (all(tanks, &LifeScript::isDead)) declareWin();
        chaseIf(isHunted());
    }

    std::array<Ref<LifeScript>, 2> tanks;
};

class C3_Mission_19_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_19_Rules>& type) {
        SceneLinks(type)
            .numbered("droid", &C3_Mission_19_Rules::droids)
            .numbered("engine", &C3_Mission_19_Rules::engines);
    }

private:
    void judge() override {
        // The engines count only after the third droid is gone. Wrecking both engines first does
        // not win; with the droids gone and one engine left, the status text appears and the chase
        // goes on.
        if (allRemoved(droids)) {
            if (allRemoved(engines)) return declareWin();
            status("Destroy the factory\npower source.");
        }
        chaseIf(isHunted());
    }

    Objects<3> droids;
    Objects<2> engines;
};

}  // namespace

// The string is the name the type is registered under. It is written separately from the class, so
// renaming one does not rename the other.
void addChapter3MachineRules(Registry& types) {
    types.add<C3_Mission_10_Rules>("C3_Mission_10_Rules");
    types.add<C3_Mission_12_Rules>("C3_Mission_12_Rules");
    types.add<C3_Mission_13_Rules>("C3_Mission_13_Rules");
    types.add<C3_Mission_14_Rules>("C3_Mission_14_Rules");
    types.add<C3_Mission_15_Rules>("C3_Mission_15_Rules");
    types.add<C3_Mission_17_Rules>("C3_Mission_17_Rules");
    types.add<C3_Mission_18_Rules>("C3_Mission_18_Rules");
    types.add<C3_Mission_19_Rules>("C3_Mission_19_Rules");
}

}  // namespace zel
