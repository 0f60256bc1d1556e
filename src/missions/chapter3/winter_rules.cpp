/*
 * These rules cover the missions through the snow, and most of what sets them apart is who counts
 * as a pursuer. One family shares PursuitRule, which reads the player's pursuit flag and lets exit
 * and music follow it; others go by sightings of a big cat or a demon. Each judge works out its
 * conditions afresh on every pass, so an exit that shuts during a pursuit opens again when the
 * pursuit ends. Objects that are to appear later are switched on by judge once their condition
 * holds.
 */
#include "ai/common/triggers.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "world/props/collectible_object.h"

namespace zel {
namespace {

// The way north, and the beasts that live there.

/// The exit is shut only while somebody is actually after the player.
class PursuitRule : public MissionRule {
protected:
    // After extraction this is false whatever the flag says, so a late pursuit can neither shut
    // the exit nor bring back the chase music.
    static bool isPursued() { return LifeScript::isPlayerOnPursuit && !isExtracted(); }
    void musicByPursuit() { isPursued() ? chaseMusic() : normalMusic(); }
    // Has to be called on each pass once the goal is met. A single call would fix the exit in the
    // state of that moment, instead of letting it follow the pursuit.
    void callForExtraction(std::string_view text) {
        status(text);
        setExitOpen(!isPursued());
    }
};

// There is no goal to check here: the exit depends on the pursuit alone, from the first pass on.
class C3_Mission_1_Rules final : public PursuitRule {
    void judge() override {
        musicByPursuit();
        setExitOpen(!isPursued());
    }
};

class C3_Mission_3_Rules final : public PursuitRule {
public:
    static void describe(Type<C3_Mission_3_Rules>& type) {
        SceneLinks(type).numbered("triggerBoulder", &C3_Mission_3_Rules::boulders);
    }

private:
    static constexpr double fallenHeight = 1.2;

    void judge() override {
        // A boulder counts as fallen by its height alone, whatever brought it down: at 1.3 it
        // still stands, at 1.1 it has fallen. One of the two is enough.
        const auto hasFallen = [](const Object& boulder) { return boulder.position().y <= fallenHeight; };
        if (any(boulders, hasFallen)) callForExtraction("Mission Complete!\nGo back for extraction.");
        musicByPursuit();
    }

    Objects<2> boulders;
};

class C3_Mission_4_Rules final : public PursuitRule {
public:
    static void describe(Type<C3_Mission_4_Rules>& type) {
        SceneLinks(type).add("transmissionObject", &C3_Mission_4_Rules::transmissionObject);
    }

private:
    void judge() override {
        // Tested before the pickup, so a message that has gone out loses the mission even if the
        // object is taken in the same pass.
        if (transmissionObject && transmissionObject->isProcurementFail)
            return fail("Message transmitted,\nMission Fail!");
        if (isTaken(transmissionObject->object())) callForExtraction("You got the message,\nGo back for extraction.");
        musicByPursuit();
    }

    Ref<CollectibleObject> transmissionObject;
};

class C3_Mission_5_Rules final : public PursuitRule {
public:
    static void describe(Type<C3_Mission_5_Rules>& type) {
        SceneLinks(type)
            .add("alliedOfficer", &C3_Mission_5_Rules::alliedOfficer)
            .add("seenPrisonerTrigger", &C3_Mission_5_Rules::seenPrisonerTrigger);
    }

private:
    static constexpr float arrivalDistance = 5;

    void judge() override {
        // Returning here keeps a lost officer away from the distance test below.
        if (isRemoved(alliedOfficer)) {
            status("An important prisoner died.\n Mission Fail!");
            return seenPrisonerTrigger->EnableTrigger(false);
        }
        if (seenPrisonerTrigger->isTriggered) {
            callForExtraction("Prisoner found.\n Take him back for interrogation.");
            // The mark shows the way, but the player alone wins nothing there.
            const Ref<Object>& exit = missionMonitor->extractionPointObj;
            exit->get<Collider>()->setEnabled(false);
            // It is the officer's distance to the exit that counts, not the player's. The test
            // sits inside the trigger branch, so an officer who has not been found yet cannot win
            // by standing there.
            if (isNear(alliedOfficer, exit, arrivalDistance)) declareWin();
        }
        musicByPursuit();
    }

    Ref<Object> alliedOfficer;
    Ref<SeenTrigger> seenPrisonerTrigger;
};

// This rule reports the chase and nothing else; it declares neither a win nor a failure itself.
class C3_Mission_6_Rules final : public MissionRule {
    void judge() override { chaseIf(isHunted()); }
};

class C3_Mission_7_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_7_Rules>& type) {
        SceneLinks(type).add("pantherBeast", &C3_Mission_7_Rules::pantherBeast);
    }

private:
    void judge() override {
        // Removal is what counts, not how it came about, so a shot and an explosion serve equally
        // well.
        if (isRemoved(pantherBeast)) declareWin();
        chaseIf(tally.bigCatSeenCount > 0 && !isExtracted());
    }

    Ref<Object> pantherBeast;
};

// Shared by the three rules that have a demon. Extraction ends the hunt even while the seen count
// is above 0.
bool isHuntedByDemon() {
    return tally.demonSeenCount > 0 && !tally.isExtracted;
}

class C3_Mission_8_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_8_Rules>& type) {
        SceneLinks(type).numbered("seenTrigger", &C3_Mission_8_Rules::trail).add("portal", &C3_Mission_8_Rules::portal);
    }

private:
    void setUp() override { portal->setActive(false); }

    void judge() override {
        // The portal needs the first two trail triggers and an unseen player in the same pass.
        // With both triggered and a seen count of 1 it stays hidden. The third trigger has no part
        // in this; it only concerns the music.
        if (trail[0]->isTriggered && trail[1]->isTriggered && tally.demonSeenCount == 0) portal->setActive(true);
        lockDownIf(isHuntedByDemon());
        if (trailEnd.when(trail[2]->isTriggered)) normalMusic();
    }

    std::array<Ref<SeenTrigger>, 3> trail;
    Ref<Object> portal;
    // A member and not a local in judge, because its state has to last from pass to pass.
    Once trailEnd;
};

class C3_Mission_9_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_9_Rules>& type) {
        SceneLinks(type)
            .add("civilianMonster", &C3_Mission_9_Rules::civilianMonster)
            .add("teloport1", &C3_Mission_9_Rules::teloport1)
            .numbered("document", &C3_Mission_9_Rules::documents);
    }

private:
    void judge() override {
        // Downing the monster clears the portal. An empty reference is skipped and leaves the
        // portal as it is.
        if (civilianMonster && isDown(civilianMonster)) teloport1->setActive(false);
        if (allTaken(documents)) {
            status("Documents found now get out. \nUse the portals.");
            openExit();
        }
        // Checked last: once a demon has seen the player, the documents no longer open the way out.
        lockDownIf(isHuntedByDemon());
    }

    Ref<LifeScript> civilianMonster;
    Ref<Object> teloport1;
    Objects<2> documents;
};

class C3_Mission_20_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_20_Rules>& type) {
        SceneLinks(type)
            .numbered("civilian", &C3_Mission_20_Rules::innocents)
            .add("enemySpy", &C3_Mission_20_Rules::enemySpy)
            .add("demonSpawn", &C3_Mission_20_Rules::demonSpawn);
    }

private:
    void judge() override {
        const auto isHarmed = [](const Ref<LifeScript>& innocent) { return innocent && isDown(innocent); };
        // Innocents are protected only while the demon is still waiting. If an innocent and the
        // spy go down in the same pass, this failure comes first and the demon does not appear.
        if (isWaiting(demonSpawn) && std::ranges::any_of(innocents, isHarmed)) {
            fail("Not a spy, the real spy disappeared,\nMission failed");
            return enemySpy->object().setActive(false);
        }
        // Stands before the demon is dereferenced below, and ends the mission once it has been
        // beaten.
        if (isRemoved(demonSpawn)) return declareWin();
        // The activeSelf test makes this happen once; without it the demon would be pulled back to
        // the spy's body on each pass. The position is set before activation, so the demon first
        // appears where the spy fell.
        if (enemySpy && isDown(enemySpy) && !demonSpawn->activeSelf()) {
            demonSpawn->setPosition(enemySpy->position());
            demonSpawn->setActive(true);
        }
        chaseIf(isHuntedByDemon());
    }

    std::array<Ref<LifeScript>, 5> innocents;
    Ref<LifeScript> enemySpy;
    Ref<Object> demonSpawn;
};

}  // namespace

void addChapter3WinterRules(Registry& types) {
    types.add<C3_Mission_1_Rules>("C3_Mission_1_Rules");
    types.add<C3_Mission_3_Rules>("C3_Mission_3_Rules");
    types.add<C3_Mission_4_Rules>("C3_Mission_4_Rules");
    types.add<C3_Mission_5_Rules>("C3_Mission_5_Rules");
    types.add<C3_Mission_6_Rules>("C3_Mission_6_Rules");
    types.add<C3_Mission_7_Rules>("C3_Mission_7_Rules");
    types.add<C3_Mission_8_Rules>("C3_Mission_8_Rules");
    types.add<C3_Mission_9_Rules>("C3_Mission_9_Rules");
    types.add<C3_Mission_20_Rules>("C3_Mission_20_Rules");
}

}  // namespace zel
