/*
 * Judges thirteen missions about rescuing people, taking papers and destroying targets. A judge()
 * pass usually tests for failure first, then for the goal, and passes isHunted() to chaseIf()
 * along the way. Some goals call declareWin() at once, while others only call openExit() and leave
 * the player to get out. Where a step must happen a single time a Once member guards it; elsewhere
 * the status text and the opening are simply repeated on each pass.
 */
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "world/scripted/train.h"

namespace zel {
namespace {

// Rescues, raids and sabotage.

constexpr std::string_view civiliansDied = "Civilians have died.\n Mission failed.";
// Used both as a timed announcement and as a lasting status text, so a change of wording shows in
// two missions.
constexpr std::string_view getToTheExit = "Get to the extraction point to complete the mission.";
// Shared by both train missions, which lose when the train comes this near its destination.
constexpr float trainArrivalDistance = 2;

class C2_Mission_1_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_1_Rules>& type) {
        SceneLinks(type)
            .numbered("civilian", &C2_Mission_1_Rules::defectors)
            .add("civilianDestination", &C2_Mission_1_Rules::civilianDestination);
    }

private:
    void judge() override {
        // Loss is tested before arrival, so if one defector is gone the other two reaching the
        // destination cannot win. Returning a void call is legal C++ and ends the pass.
        if (anyRemoved(defectors)) return fail("Defectors died\nMission failed");
        if (haveArrived(defectors, civilianDestination)) return declareWin();
        chaseIf(isHunted());
        // All three must have been seen: a count of 2 leaves the exit alone, 3 opens it. After
        // extraction it is not opened again.
        if (tally.civilianSeenCount >= std::ssize(defectors) && !isExtracted()) openExit();
    }

    Objects<3> defectors;
    Ref<Object> civilianDestination;
};

class C2_Mission_2_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_2_Rules>& type) {
        SceneLinks(type).numbered("document", &C2_Mission_2_Rules::documents);
    }

private:
    void judge() override {
        // One of the two papers is not enough. when() passes once, so the six-second message is
        // not restarted while both stay taken.
        if (documentsAcquired.when(allTaken(documents))) {
            openExit();
            announce("Intel acquired, get to the extraction point to complete the mission.", 6);
        }
        chaseIf(isHunted());
    }

    Objects<2> documents;
    Once documentsAcquired;
};

class C2_Mission_3_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_3_Rules>& type) {
        SceneLinks(type)
            .add("civilianRescue", &C2_Mission_3_Rules::civilianRescue)
            .add("extractionArea", &C2_Mission_3_Rules::extractionArea)
            .add("prisonDoor", &C2_Mission_3_Rules::prisonDoor);
    }

private:
    void judge() override {
        if (isRemoved(civilianRescue)) return fail("Target civilian have died. Mission failed.");
        // The pointer and the count of one present a single reference as a group, so the group
        // test used for the defectors serves here too.
        if (haveArrived({&civilianRescue, 1}, extractionArea)) return declareWin();
        chaseIf(isHunted());
        // The chase check stands above this return because nearly every pass leaves here: before
        // the door breaks, and again after the one pass that opens the exit.
        if (!doorBroken.when(isRemoved(prisonDoor))) return;
        openExit();
        announce(getToTheExit, 9);
    }

    Ref<Object> civilianRescue;
    Ref<Object> extractionArea;
    Ref<Object> prisonDoor;
    Once doorBroken;
};

class C2_Mission_4_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_4_Rules>& type) {
        SceneLinks(type).add("targetAssainate", &C2_Mission_4_Rules::targetAssainate);
    }

private:
    void judge() override {
        // Only the pass that first finds the target gone skips the chase check. Later passes come
        // back through this return, so the player can still be hunted on the way out.
        if (!assassination.when(isRemoved(targetAssainate))) return chaseIf(isHunted());
        announce("Assasination Complete.\nGet to the extraction point to complete the mission.", 8);
        openExit();
    }

    Ref<Object> targetAssainate;
    Once assassination;
};

class C2_Mission_5_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_5_Rules>& type) {
        SceneLinks(type)
            .add("train", &C2_Mission_5_Rules::train)
            .add("trainDestination", &C2_Mission_5_Rules::trainDestination)
            .add("trainEngine", &C2_Mission_5_Rules::trainEngine);
    }

private:
    void judge() override {
        // A train that arrives after the player is out no longer counts. Before that, arrival is
        // tested ahead of the engine, so a train standing within 2 of its destination is a loss
        // even with the engine stopped.
        if (!isExtracted() && isNear(train, trainDestination, trainArrivalDistance))
            return fail("The supply train got away. \n Mission failed.");
        // A stopped engine is all it takes to win, so isRunning must already be true when judging
        // starts.
        if (!trainEngine->isRunning) declareWin();
        chaseIf(isHunted());
    }

    Ref<Object> train;
    Ref<Object> trainDestination;
    Ref<TrainEngineScript> trainEngine;
};

class C2_Mission_7_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_7_Rules>& type) {
        SceneLinks(type).add("panelTrack", &C2_Mission_7_Rules::panelTrack);
    }

private:
    // The panel counts as fallen below this height, so it must start at 10 or higher or the
    // mission is won at once.
    static constexpr float fallenHeight = 10;

    void judge() override {
        if (panelTrack->position().y < fallenHeight) declareWin();
        chaseIf(isHunted());
    }

    Ref<Object> panelTrack;
};

class C2_Mission_8_Rules final : public MissionRule {
    void judge() override {
        // The count is static, shared through LifeScript and not reset by this rule, so it has to
        // be zero when the mission begins. It is tested first: a dead civilian outweighs a cleared
        // camp.
        if (LifeScript::civilianDeadCount > 0) return fail(civiliansDied);
        if (areAllDown()) declareWin();
        chaseIf(isHunted());
    }
};

class C2_Mission_9_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_9_Rules>& type) {
        SceneLinks(type).numbered("document", &C2_Mission_9_Rules::documents);
    }

private:
    void judge() override {
        if (LifeScript::civilianDeadCount > 0) return fail(civiliansDied);
        // No Once here: text and opening are renewed on every pass while both papers are taken.
        if (allTaken(documents)) {
            status("Intel acquired, go back to complete the mission.");
            openExit();
        }
        chaseIf(isHunted());
    }

    Objects<2> documents;
};

class C2_Mission_10_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_10_Rules>& type) {
        SceneLinks(type)
            .add("trainDestination", &C2_Mission_10_Rules::trainDestination)
            .add("trainEngine", &C2_Mission_10_Rules::trainEngine);
    }

private:
    void judge() override {
        // After extraction nothing more is judged, neither the train's arrival nor a civilian's
        // death.
        if (isExtracted()) return;
        if (isNear(trainEngine->object(), trainDestination, trainArrivalDistance))
            return fail("The train got away. \n Mission failed.");
        if (LifeScript::civilianDeadCount > 0) return fail(civiliansDied);
        // Both halves are needed: a derailed train with one of the five guards still up is not yet
        // a win.
        if (trainEngine->isDerailed && areAllDown()) declareWin();
        chaseIf(isHunted());
    }

    Ref<Object> trainDestination;
    Ref<TrainEngineScript> trainEngine;
};

class C2_Mission_11_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_11_Rules>& type) {
        SceneLinks(type).add("eniacComputer", &C2_Mission_11_Rules::eniacComputer);
    }

private:
    void judge() override {
        // The reference itself is the test. While the computer exists the pass only checks the
        // chase; once it is gone, chaseIf() is no longer reached.
        if (eniacComputer) return chaseIf(isHunted());
        status("ENIAC is destroyed, go back to complete the mission.");
        openExit();
    }

    Ref<Object> eniacComputer;
};

class C2_Mission_12_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_12_Rules>& type) {
        SceneLinks(type).add("generalPanzer", &C2_Mission_12_Rules::generalPanzer);
    }

private:
    void judge() override {
        // The women must be down without being dead, as sleepers are. This holds only if the
        // general's own death does not add to enemyDeadCount, since killing him is part of the
        // goal.
        if (LifeScript::enemyDeadCount > 0) return fail("You killed a woman soldier.\nMission Failed.");
        if (isRemoved(generalPanzer) && areExactlyAllDown()) declareWin();
        chaseIf(isHunted());
    }

    Ref<Object> generalPanzer;
};

class C2_Mission_15_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_15_Rules>& type) {
        SceneLinks(type).numbered("ammoCrate", &C2_Mission_15_Rules::crates);
    }

private:
    void judge() override {
        // Ends in a win on the spot, unlike the towers below, which still leave the way out to be
        // covered.
        if (allRemoved(crates)) declareWin();
        chaseIf(isHunted());
    }

    Objects<2> crates;
};

class C2_Mission_16_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_16_Rules>& type) {
        SceneLinks(type).numbered("tower", &C2_Mission_16_Rules::towers);
    }

private:
    void judge() override {
        // With one tower standing the pass ends in the chase check. With both gone that check is
        // skipped and the exit is opened on each pass.
        if (!allRemoved(towers)) return chaseIf(isHunted());
        status(getToTheExit);
        openExit();
    }

    Objects<2> towers;
};

}  // namespace

// Registers missions 1 to 5, 7 to 12, 15 and 16. The remaining numbers up to 20 are added by
// addChapter2TankRules().
void addChapter2RaidRules(Registry& types) {
    types.add<C2_Mission_1_Rules>("C2_Mission_1_Rules");
    types.add<C2_Mission_2_Rules>("C2_Mission_2_Rules");
    types.add<C2_Mission_3_Rules>("C2_Mission_3_Rules");
    types.add<C2_Mission_4_Rules>("C2_Mission_4_Rules");
    types.add<C2_Mission_5_Rules>("C2_Mission_5_Rules");
    types.add<C2_Mission_7_Rules>("C2_Mission_7_Rules");
    types.add<C2_Mission_8_Rules>("C2_Mission_8_Rules");
    types.add<C2_Mission_9_Rules>("C2_Mission_9_Rules");
    types.add<C2_Mission_10_Rules>("C2_Mission_10_Rules");
    types.add<C2_Mission_11_Rules>("C2_Mission_11_Rules");
    types.add<C2_Mission_12_Rules>("C2_Mission_12_Rules");
    types.add<C2_Mission_15_Rules>("C2_Mission_15_Rules");
    types.add<C2_Mission_16_Rules>("C2_Mission_16_Rules");
}

}  // namespace zel
