/*
 * Decides when the missions with mutants are won, lost, or put on alert. A rule's `judge` weighs
 * the shared counters of the dead and the seen, plus any scene objects linked in `describe`, and
 * passes the verdict to helpers of `MissionRule`. Rules keep hardly any state of their own, so a
 * verdict mostly follows from the counters as they stand at that moment. Where missions share a
 * pattern, a base class holds the logic and the mission's class just gives it a name or its
 * numbers.
 */
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "state/game_data.h"
#include "world/explosives/c4e_bomb_script.h"

namespace zel {
namespace {

// The missions in which mutants may be about.

constexpr std::string_view mutagenLeak = "Mutagens have leaked.\n Mission Failed";

// The counts are compared with 0 and not with the number of dead, so killing a witness does not
// end the alarm by itself; the counts have to be cleared.
bool isSeenByAnyone() {
    return tally.soldierSeenCount > 0 || tally.zombieSeenCount > 0;
}

class Mission_5_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_5_Rules>& type) { SceneLinks(type).numbered("bomb", &Mission_5_Rules::bombs); }

private:
    void judge() override {
        const bool areCiviliansDead = LifeScript::civilianDeadCount > 0;
        // With deaths on both sides the message names the civilians. Returning here also keeps the
        // bombs from winning the mission in the same pass.
        if ((areCiviliansDead || LifeScript::monsterDeadCount > 0) && !GameDataScript::isEndGame) {
            status(areCiviliansDead ? "Civilians have died. \nMission Failed!"
                                    : "Mutant specimen died. \nMission Failed!");
            return failMusic();
        }
        // Both bombs have to be stopped; one is not enough.
        if (all(bombs, &C4EBombScript::isStopped)) declareWin();
    }

    std::array<Ref<C4EBombScript>, 2> bombs;
};

class Mission_6_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_6_Rules>& type) {
        SceneLinks(type).add("civilian1", &Mission_6_Rules::civilian1);
    }

private:
    static constexpr int numOfMonsters = 2;

    void judge() override {
        // Checked first and left at once, so with the civilian gone neither the chase nor the win
        // is considered any more.
        if (isRemoved(civilian1)) return status("Civilians have died, mission failed.");
        chaseIf(isSeenByAnyone());
        // The count has to be exactly 2.
        if (LifeScript::monsterDeadCount != numOfMonsters) return;
        forgetSightings();
        declareWin();
    }

    Ref<Object> civilian1;
};

class Mission_7_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_7_Rules>& type) {
        SceneLinks(type).numbered("document", &Mission_7_Rules::documents);
    }

private:
    void judge() override {
        chaseIf(isSeenByAnyone());
        if (areAllDown()) calmDown();
        // The documents decide this, not the guards: the exit can open while enemies are still
        // standing. Being all down merely calms things, one line up.
        if (!documentsAcquired.when(allTaken(documents))) return;
        calmDown();
        announce("All documents acquired, get to the extraction point to complete the mission.", 6);
        openExit();
    }

    Objects<2> documents;
    Once documentsAcquired;
};

// Won by bringing everyone down, seen or unseen. `judge` is private here but still overrides the
// virtual one, so the empty classes below inherit it and need nothing more than a name to be
// registered by.
class TakeoverRule : public MissionRule {
    void judge() override {
        chaseIf(isSeenByAnyone());
        if (!areAllDown()) return;
        forgetSightings();
        declareWin();
    }
};

// Rules just the alarm: it neither declares a win nor opens the exit, even with everyone down.
class InfiltrationRule : public MissionRule {
    void judge() override {
        chaseIf(isSeenByAnyone());
        if (areAllDown()) calmDown();
    }
};

class Mission_8_Rules final : public TakeoverRule {};
class Mission_9_Rules final : public InfiltrationRule {};
class Mission_10_Rules final : public InfiltrationRule {};
class Mission_11_Rules final : public TakeoverRule {};

class Mission_12_Rules final : public MissionRule {
    static constexpr int numOfMonsters = 6;

    void judge() override {
        chaseIf(isSeenByAnyone());
        // Below 0 when more die than were counted on; the win then passes by.
        const int remaining = numOfMonsters - LifeScript::monsterDeadCount;
        status(fmt::format("Remaining Mutants: {}", remaining));
        // Five dead leaves 1 and the mission goes on; the sixth brings it to 0 and wins.
        if (remaining != 0) return;
        forgetSightings();
        declareWin();
    }
};

class Mission_13_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_13_Rules>& type) { SceneLinks(type).add("bomb1", &Mission_13_Rules::bomb1); }

private:
    void judge() override {
        chaseIf(isSeenByAnyone());
        if (bomb1->isStopped) declareWin();
        if (bomb1->isDead) missionMonitor->isMissionFail = true;
    }

    Ref<C4EBombScript> bomb1;
};

class Mission_14_Rules final : public MissionRule {
    void judge() override {
        // A single exploded tank loses the mission. The test stands first and returns, so a win
        // cannot be reached in the same pass.
        if (tally.gazTankExplosionsCount > 0) return fail(mutagenLeak);
        lockDownIf(isSeenByAnyone());
        if (!areAllDown()) return;
        calmDown();
        openExit();
    }
};

class Mission_15_Rules final : public MissionRule {
public:
    static void describe(Type<Mission_15_Rules>& type) {
        SceneLinks(type).add("techPoint1000", &Mission_15_Rules::techPoint1000);
    }

private:
    static constexpr int numOfWaypoints = 3;

    void prepareReplay() override { money.reduceForReplay(*techPoint1000); }

    void judge() override {
        if (tally.gazTankExplosionsCount > 0) return fail(mutagenLeak);
        status(fmt::format("Trucks found: {}", tally.totalWaypointReached));
        lockDownIf(isSeenByAnyone());
        if (areAllDown()) calmDown();
        // Finding the third truck wins even if guards are left. There is no return after it, so
        // the pickup below is still paid for in the winning pass.
        if (tally.totalWaypointReached == numOfWaypoints) declareWin();
        money.payIfTaken(techPoint1000);
    }

    Ref<Object> techPoint1000;
    PickupCredit money{1000};
};

class Mission_16_Rules final : public MissionRule {
    void judge() override {
        if (LifeScript::civilianDeadCount > 0) return fail("Medics have died, Mission failed");
        // With more dead than ever saw the player, some were killed unseen: the exit then stays as it was.
        if (LifeScript::monsterDeadCount < tally.zombieSeenCount) {
            chaseMusic();
            closeExit();
        } else if (LifeScript::monsterDeadCount == tally.zombieSeenCount) {
            // Everyone who saw the player is dead. With 2 sightings and 1 death the exit is
            // closed; the second death opens it again. Both counts at 0 also match, so the exit is
            // open to a player whom nobody has seen.
            normalMusic();
            openExit();
        }
    }
};

class MonsterHuntRule : public MissionRule {
protected:
    // The number to kill and the sightings are passed in because missions count different kinds of
    // witness. With 3 sightings and 2 deaths the lockdown holds; the third death lifts that
    // condition, though the win still waits for `numOfMonsters`.
    void hunt(int numOfMonsters, int sightings) {
        lockDownIf(LifeScript::monsterDeadCount < sightings);
        // A count that passes the mark between two frames wins nothing.
        if (LifeScript::monsterDeadCount != numOfMonsters) return;
        calmDown();
        declareWin();
    }
};

class Mission_17_Rules final : public MonsterHuntRule {
    void judge() override { hunt(6, tally.zombieSeenCount); }
};

class Mission_18_Rules final : public MonsterHuntRule {
    // Only the sightings come from another counter; the win is still measured by
    // `monsterDeadCount`, and one death is enough.
    void judge() override { hunt(1, tally.fatZombieSeenCount); }
};

}  // namespace

// The rules sit in an unnamed namespace, so this function is how the rest of the program gets at
// them. The shared bases `TakeoverRule`, `InfiltrationRule` and `MonsterHuntRule` are not
// registered, as they are no missions themselves. A new rule has to be added here as well as
// defined above.
void addChapter1MutantRules(Registry& types) {
    types.add<Mission_5_Rules>("Mission_5_Rules");
    types.add<Mission_6_Rules>("Mission_6_Rules");
    types.add<Mission_7_Rules>("Mission_7_Rules");
    types.add<Mission_8_Rules>("Mission_8_Rules");
    types.add<Mission_9_Rules>("Mission_9_Rules");
    types.add<Mission_10_Rules>("Mission_10_Rules");
    types.add<Mission_11_Rules>("Mission_11_Rules");
    types.add<Mission_12_Rules>("Mission_12_Rules");
    types.add<Mission_13_Rules>("Mission_13_Rules");
    types.add<Mission_14_Rules>("Mission_14_Rules");
    types.add<Mission_15_Rules>("Mission_15_Rules");
    types.add<Mission_16_Rules>("Mission_16_Rules");
    types.add<Mission_17_Rules>("Mission_17_Rules");
    types.add<Mission_18_Rules>("Mission_18_Rules");
}

}  // namespace zel
