/*
 * Alice is a condition in these missions as much as a companion: some rules bring her in when a
 * time or a goal is reached, and several fail when she is lost. Each judge reads scene references
 * and flags on every pass, with failures generally placed ahead of wins. Two rules keep timers of
 * their own, advanced by time::delta() inside judge, so their clocks move only when judge runs.
 * The last two missions share one judge in CommanderRule and differ in their scene links and
 * starting state.
 */
#include "ai/common/triggers.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "missions/tank_crew.h"
#include "world/doors/teleport_script.h"

namespace zel {
namespace {

// The missions fought beside the sniper Alice.

constexpr std::string_view aliceDied = "Alice died.\n Mission Failed!";

class C4_Mission_14_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_14_Rules>& type) {
        SceneLinks(type)
            .add("alice", &C4_Mission_14_Rules::alice)
            .numbered("aTeam", &C4_Mission_14_Rules::team)
            .add("mainGate", &C4_Mission_14_Rules::mainGate)
            .add("liveEnemies", &C4_Mission_14_Rules::liveEnemies);
    }

private:
    // Seconds into the siege.
    static constexpr float musicFadesAt = 60;
    static constexpr float aliceArrivesAt = 130;
    static constexpr float teamArrivesAt = 170;
    static constexpr float siegeEndsAt = 200;

    void judge() override {
        // A window of two seconds, from 60 up to but not including 62, tested before the timer
        // advances. The fade is requested on each pass inside it.
        const bool isFadeDue = timer_gameElapsed >= musicFadesAt && timer_gameElapsed < musicFadesAt + 2;
        if (isFadeDue && !isExtracted()) gameMusic->playFadeToSilence();
        timer_gameElapsed += time::delta();

        if (mainGate->isDead && !isExtracted()) return fail("Main gate is destroyed.\nMission Failed!");
        if (isRemoved(alice)) return fail("Alice died.\nMission Failed!");
        if (isExtracted()) return;
        if (timer_gameElapsed >= aliceArrivesAt) alice->setActive(true);
        // The first member stands for the whole team: once he has been activated, the loop does
        // not run again.
        if (timer_gameElapsed >= teamArrivesAt && isWaiting(team[0])) {
            for (const Ref<Object>& member : team) member->setActive(true);
        }
        // Time and enemies must both be settled. If the last enemy falls at 150 seconds, the win
        // waits until 200; if one is still there at 200, the win waits for him.
        if (timer_gameElapsed >= siegeEndsAt && allRemoved(liveEnemies)) declareWin();
    }

    Ref<Object> alice;
    Objects<4> team;
    Ref<LifeScript> mainGate;
    std::vector<Ref<Object>> liveEnemies;
    float timer_gameElapsed = 0;
};

class C4_Mission_15_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_15_Rules>& type) {
        SceneLinks(type)
            .add("alice", &C4_Mission_15_Rules::alice)
            .numbered("tank", &C4_Mission_15_Rules::tanks)
            .numbered("tank", &C4_Mission_15_Rules::entries, "Entry")
            .add("panzerLadies", &C4_Mission_15_Rules::panzerLadies)
            .add("seenTriggerAlice", &C4_Mission_15_Rules::seenTriggerAlice);
    }

private:
    void judge() override {
        // The span is a view of the ten references, not a copy. The three slices take 0 to 3, 6 to
        // 9 and 4 to 5, so each operator belongs to one tank and none is left out. The order in
        // the scene therefore decides who goes where, and a shorter array would put the second
        // slice out of bounds.
        const std::span crews(panzerLadies);
        rallyCrew(crews.subspan(0, 4), entries[0], tanks[0]);
        rallyCrew(crews.subspan(6, 4), entries[1], tanks[1]);
        rallyCrew(crews.subspan(4, 2), entries[2], tanks[2]);
        // One operator in one tank is enough to lose.
        if (any(tanks, [](const TankAgentScript& tank) { return tank.tankOperators > 0; })) {
            fail("Tanks are operational.\n Mission Failed!");
            return chaseMusic();
        }
        if (areExactlyAllDown() && seenTriggerAlice->isTriggered) declareWin();
        timer_updateLess += time::delta();
        // Limits the count to about once a second. It stops for good when Alice is activated,
        // because she is then no longer waiting.
        if (timer_updateLess >= 1 && isWaiting(alice) && !isExtracted()) countOperators();
    }

    void countOperators() {
        // Set to zero rather than reduced by 1, so any time beyond the second is dropped and two
        // counts are at least a second apart.
        timer_updateLess = 0;
        // Empty references and sleeping operators do not count. With one gone and three asleep out
        // of ten, the status shows 6.
        const auto isAble = [](const Ref<AgentNavMeshScript>& member) {
            return member && !member->get<LifeScript>()->isSleeping;
        };
        const auto remaining = std::ranges::count_if(panzerLadies, isAble);
        if (remaining > 0) return status(fmt::format("Operators remaining: {}", remaining));
        // Reached only when nobody is left to count. This also makes the isWaiting test in judge
        // false, so the message is not repeated every second.
        alice->setActive(true);
        status("All operators down.\n Alice is on her way.");
    }

    Ref<Object> alice;
    std::array<Ref<TankAgentScript>, 3> tanks;
    Objects<3> entries;
    std::array<Ref<AgentNavMeshScript>, 10> panzerLadies;
    Ref<SeenTrigger> seenTriggerAlice;
    float timer_updateLess = 0;
};

class C4_Mission_16_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_16_Rules>& type) {
        SceneLinks(type)
            .add("alice", &C4_Mission_16_Rules::alice)
            .add("documentMap", &C4_Mission_16_Rules::documentMap);
    }

private:
    void judge() override {
        chaseIf(isHunted());
        if (isRemoved(alice) && !isExtracted()) return fail(aliceDied);
        if (LifeScript::civilianDeadCount > 0) return fail("Civilians died.\n Mission Failed!");
        // Without the map, or after extraction, there is nothing left to do. Otherwise the message
        // and the open exit are renewed on each pass.
        if (!isTaken(documentMap) || isExtracted()) return;
        status("Document acquired\n Get back for extraction.");
        openExit();
    }

    Ref<Object> alice;
    Ref<Object> documentMap;
};

/// The commander appears when the player comes near, and the way on is a portal.
class CommanderRule : public MissionRule {
protected:
    // Protected so that the derived rules can link them. A derived describe has to name them
    // through its own class, as in &C4_Mission_17_Rules::alice; C++ rejects &CommanderRule::alice
    // there.
    Ref<Object> alice;
    Ref<Object> commander;
    Ref<SeenTrigger> commanderTrigger;
    Ref<TeleportScript> portal;

private:
    void judge() override {
        if (isExtracted()) return;
        chaseIf(isHunted());
        // Comes before the portal test, so losing Alice fails the mission even in the pass in
        // which the player teleports.
        if (isRemoved(alice)) return fail(aliceDied);
        if (portal->isTeleportingMainPlayer) return declareWin();
        // The flag is cleared as it is read, and the trigger is then disabled, so the commander is
        // brought in by a single firing.
        if (!std::exchange(commanderTrigger->isTriggered, false)) return;
        commander->setActive(true);
        commanderTrigger->setEnabled(false);
    }
};

class C4_Mission_17_Rules final : public CommanderRule {
public:
    static void describe(Type<C4_Mission_17_Rules>& type) {
        SceneLinks(type)
            .add("alice", &C4_Mission_17_Rules::alice)
            .add("commander", &C4_Mission_17_Rules::commander)
            .add("topFloorTrigger", &C4_Mission_17_Rules::commanderTrigger)
            .add("alienPortal", &C4_Mission_17_Rules::portal);
    }
};

class C4_Mission_18_Rules final : public CommanderRule {
public:
    static void describe(Type<C4_Mission_18_Rules>& type) {
        SceneLinks(type)
            .add("alice", &C4_Mission_18_Rules::alice)
            .add("commander", &C4_Mission_18_Rules::commander)
            .add("enableCommanderTrigger", &C4_Mission_18_Rules::commanderTrigger)
            .add("starGatePortal", &C4_Mission_18_Rules::portal);
    }

private:
    // The commander must be out of sight before the trigger fires, as judge only ever switches him
    // on.
    void setUp() override { commander->setActive(false); }
};

}  // namespace

// These names are registered as plain strings, so a misspelled one would still compile.
void addChapter4AliceRules(Registry& types) {
    types.add<C4_Mission_14_Rules>("C4_Mission_14_Rules");
    types.add<C4_Mission_15_Rules>("C4_Mission_15_Rules");
    types.add<C4_Mission_16_Rules>("C4_Mission_16_Rules");
    types.add<C4_Mission_17_Rules>("C4_Mission_17_Rules");
    types.add<C4_Mission_18_Rules>("C4_Mission_18_Rules");
}

}  // namespace zel
