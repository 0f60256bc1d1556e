/*
 * Judges the seven missions built around tanks: hunting them, guarding one, fighting beside one or
 * keeping crews from boarding. The judge() methods test the goal and then feed chaseIf(), with two
 * missions also calling rallyCrew() in between to handle the crew of a parked tank. Conditions are
 * read from the scene on each pass, and no Once members are kept. The boss mission leaves its
 * verdict to EndShotRule.
 */
#include "missions/end_shot_rule.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "missions/tank_crew.h"

namespace zel {
namespace {

/// The crews count as the enemies, and come out once their tank is stopped.
class TankHuntRule : public MissionRule {
    void judge() override {
        if (areAllDown()) declareWin();
        chaseIf(isHunted());
    }
};

// Empty, but a type of its own, so that each mission can be registered under its own name while
// sharing one judge().
class C2_Mission_6_Rules final : public TankHuntRule {};
class C2_Mission_14_Rules final : public TankHuntRule {};

class C2_Mission_13_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_13_Rules>& type) {
        SceneLinks(type)
            .add("tankLife", &C2_Mission_13_Rules::tankLife)
            .add("tankDestination", &C2_Mission_13_Rules::tankDestination);
    }

private:
    static constexpr float arrivalDistance = 11;

    void judge() override {
        // Tested before arrival, so a Sherman destroyed within 11 of its destination is still a
        // loss. Enemies left standing do not hold up the win.
        if (tankLife->isDead) return fail("Our Sherman tank is destroyed.\nMission failed.");
        if (isNear(tankLife->object(), tankDestination, arrivalDistance)) declareWin();
        chaseIf(isHunted());
    }

    Ref<LifeScript> tankLife;
    Ref<Object> tankDestination;
};

class C2_Mission_17_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_17_Rules>& type) {
        SceneLinks(type)
            .add("panzer4Tank", &C2_Mission_17_Rules::panzer4Tank)
            .add("shermanAgent", &C2_Mission_17_Rules::shermanAgent);
    }

private:
    void judge() override {
        if (panzer4Tank->isDead && areAllDown()) declareWin();
        // The Sherman being on alert counts like the player being seen. The brackets make
        // extraction cancel both: with the Sherman on alert and the player out, the result is
        // false.
        chaseIf((shermanAgent->isOnAlertPursuit || isSeen()) && !isExtracted());
    }

    Ref<LifeScript> panzer4Tank;
    Ref<TankAgentScript> shermanAgent;
};

class C2_Mission_18_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_18_Rules>& type) {
        SceneLinks(type)
            .add("panzer4TankA", &C2_Mission_18_Rules::panzer4TankA)
            .add("tankALocation", &C2_Mission_18_Rules::tankALocation)
            .numbered("operatorA_", &C2_Mission_18_Rules::crewA)
            .add("panzer4TankB", &C2_Mission_18_Rules::panzer4TankB)
            .add("tankBLocation", &C2_Mission_18_Rules::tankBLocation)
            .numbered("operatorB_", &C2_Mission_18_Rules::crewB);
    }

private:
    void judge() override {
        // Returning here also stops the rallying, so no crew is called to its tank after the win.
        if (areAllDown()) return declareWin();
        rallyCrew(crewA, tankALocation, panzer4TankA);
        rallyCrew(crewB, tankBLocation, panzer4TankB);
        // Read after both rally calls. One operator in a tank does not start the chase, two do,
        // even if the player is not hunted.
        chaseIf(panzer4TankA->tankOperators > 1 || panzer4TankB->tankOperators > 1 || isHunted());
    }

    Ref<TankAgentScript> panzer4TankA, panzer4TankB;
    Ref<Object> tankALocation, tankBLocation;
    // Two crews of three make up the six enemies in this mission's table row.
    std::array<Ref<AgentNavMeshScript>, 3> crewA, crewB;
};

class C2_Mission_19_Rules final : public MissionRule {
public:
    static void describe(Type<C2_Mission_19_Rules>& type) {
        SceneLinks(type)
            .add("panzer4TankA", &C2_Mission_19_Rules::panzer4TankA)
            .add("tankALocation", &C2_Mission_19_Rules::tankALocation)
            .numbered("operatorA_", &C2_Mission_19_Rules::crew)
            .add("kirsa", &C2_Mission_19_Rules::kirsa)
            .add("extractionArea", &C2_Mission_19_Rules::extractionArea);
    }

private:
    void judge() override {
        // Only Kirsa's arrival matters, not how many enemies are down. She is passed as a group of
        // one, by pointer and count.
        if (haveArrived({&kirsa, 1}, extractionArea)) return declareWin();
        rallyCrew(crew, tankALocation, panzer4TankA);
        chaseIf(isHunted());
    }

    Ref<TankAgentScript> panzer4TankA;
    Ref<Object> tankALocation;
    std::array<Ref<AgentNavMeshScript>, 3> crew;
    Ref<Object> kirsa;
    Ref<Object> extractionArea;
};

class C2_Mission_20_Rules final : public EndShotRule {
public:
    static void describe(Type<C2_Mission_20_Rules>& type) {
        SceneLinks(type).add("panzer5Tank", &C2_Mission_20_Rules::boss);
    }

private:
    // The names must match the scene's camera objects, so renaming them there means changing them
    // here.
    void prepare() override { findCameras("End Camera", "End Camera", {-10, 3, -4}); }
};

}  // namespace

void addChapter2TankRules(Registry& types) {
    types.add<C2_Mission_6_Rules>("C2_Mission_6_Rules");
    types.add<C2_Mission_13_Rules>("C2_Mission_13_Rules");
    types.add<C2_Mission_14_Rules>("C2_Mission_14_Rules");
    types.add<C2_Mission_17_Rules>("C2_Mission_17_Rules");
    types.add<C2_Mission_18_Rules>("C2_Mission_18_Rules");
    types.add<C2_Mission_19_Rules>("C2_Mission_19_Rules");
    types.add<C2_Mission_20_Rules>("C2_Mission_20_Rules");
}

}  // namespace zel
