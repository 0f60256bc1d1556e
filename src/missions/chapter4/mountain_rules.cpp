/*
 * Judges seven missions, four of which fail through a shared base as soon as the player is hunted.
 * Another fails the same way with an alarm of its own, and the two gate missions share a base that
 * wins when either portal teleports. Conditions are polled on every frame, so messages and exit
 * calls repeat, while the opening of a gate is held to one time by a flag in the base.
 */
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "platform/render.h"
#include "state/game_data.h"
#include "world/doors/hexa_gate_animations.h"
#include "world/doors/security_gates.h"
#include "world/doors/teleport_script.h"
#include "world/props/object_life_script.h"

namespace zel {
namespace {

// Into the mountain, down to the temple, and out again.

class UnseenRule : public MissionRule {
protected:
    // Declares no win. As long as the player is hunted, fail() is called again on each frame and
    // keeps the exit closed.
    void judge() override {
        if (!isHunted()) return;
        chaseMusic();
        fail("You have been spotted.\n Mission Failed!");
    }
};

// These add nothing to the base, but each must be a type of its own, because onCreate() finds the
// mission's row by the type's name.
class C4_Mission_1_Rules final : public UnseenRule {};
class C4_Mission_3_Rules final : public UnseenRule {};
class C4_Mission_7_Rules final : public UnseenRule {};

class C4_Mission_2_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_2_Rules>& type) {
        SceneLinks(type)
            .numbered("guidanceChip", &C4_Mission_2_Rules::chips)
            .add("allGateTrigger", &C4_Mission_2_Rules::allGateTrigger)
            .add("alarmSound", &C4_Mission_2_Rules::alarmSound);
    }

private:
    void setUp() override { render::setSkyShown(false); }

    void judge() override {
        // Tested first, because openExit() further down would undo the closing of the exit in
        // fail() for a player who already has all the chips.
        if (isHunted()) return raiseAlarm();
        if (!allTaken(chips)) return;
        status("All chips in hand.\n Get back for extraction!");
        openExit();
    }

    void raiseAlarm() {
        chaseMusic();
        fail("Code RED, all gates are locked.\nMission Failed.");
        // A sounding alarm means that the gates have been dealt with. With the sound turned off it
        // is never started, so the gates are set again on each frame of the hunt.
        if (alarmSound->isPlaying()) return;
        if (GameDataScript::isSoundOn) alarmSound->play();
        for (const auto& gate : allGateTrigger) gate->isHighSecurity = true;
    }

    Objects<3> chips;
    std::vector<Ref<GateDualTriggerScript>> allGateTrigger;
    Ref<AudioSource> alarmSound;
};

class C4_Mission_4_Rules final : public UnseenRule {
    static constexpr int engineers = 5;

    void judge() override {
        // The return inside the base ends only the base's method, so the hunt has to be tested
        // again below before a win can be declared.
        UnseenRule::judge();
        // The objective is five down, one short of the count that the bonuses weigh, and not five or more.
        if (!isHunted() && downCount() == engineers) declareWin();
    }
};

class HexaGateRule : public MissionRule {
protected:
    void winAtPortal() {
        if (portFront->isTeleporting || portBack->isTeleporting) declareWin();
    }

    Ref<HexaGateAnimations> hexaGate;
    Ref<TeleportScript> portFront, portBack;
    // Lets the opening through the first time its condition holds and blocks it afterwards.
    Once gateOpening;
};

class C4_Mission_5_Rules final : public HexaGateRule {
public:
    static void describe(Type<C4_Mission_5_Rules>& type) {
        SceneLinks(type)
            .numbered("cat", &C4_Mission_5_Rules::cats)
            .add("hexaGate", &C4_Mission_5_Rules::hexaGate)
            .add("portFront", &C4_Mission_5_Rules::portFront)
            .add("portBack", &C4_Mission_5_Rules::portBack);
    }

private:
    void judge() override {
        chaseIf(isHunted());
        // All six cats must be powered in the same frame. One that goes out later does not matter,
        // as the flag has been used up and nothing here closes the gate.
        if (gateOpening.when(all(cats, &PoweredObjectScript::isPowered))) hexaGate->AnimOpen();
        winAtPortal();
    }

    std::array<Ref<PoweredObjectScript>, 6> cats;
};

class C4_Mission_6_Rules final : public HexaGateRule {
public:
    static void describe(Type<C4_Mission_6_Rules>& type) {
        SceneLinks(type)
            .add("hexaGate", &C4_Mission_6_Rules::hexaGate)
            .add("portFront", &C4_Mission_6_Rules::portFront)
            .add("portBack", &C4_Mission_6_Rules::portBack)
            .add("guardianKnight", &C4_Mission_6_Rules::guardianKnight)
            .add("hiddenRoomWall", &C4_Mission_6_Rules::hiddenRoomWall)
            .add("wallEffects", &C4_Mission_6_Rules::wallEffects)
            .add("portalCrystal", &C4_Mission_6_Rules::portalCrystal)
            .add("crystalBeamEffects", &C4_Mission_6_Rules::crystalBeamEffects)
            .add("portalCollectionSound", &C4_Mission_6_Rules::portalCollectionSound);
    }

private:
    void judge() override {
        // Comes first because the method returns early on every frame except the one that opens
        // the gate.
        winAtPortal();
        // The guardian passes through three states: alive changes nothing, dead turns on the wall
        // effects, and removed takes the wall away. Removal must be tested first, since isDead is
        // read through the reference.
        if (isRemoved(guardianKnight)) {
            hiddenRoomWall->setActive(false);
        } else if (guardianKnight->isDead) {
            wallEffects->setActive(true);
        }
        // Passes once, when the crystal is first found taken, so the gate, beam and sound are
        // started a single time.
        if (!gateOpening.when(isTaken(portalCrystal))) return;
        hexaGate->AnimOpen();
        crystalBeamEffects->setActive(true);
        portalCollectionSound->setActive(true);
    }

    Ref<LifeScript> guardianKnight;
    Ref<Object> hiddenRoomWall, wallEffects;
    Ref<Object> portalCrystal, crystalBeamEffects, portalCollectionSound;
};

}  // namespace

void addChapter4MountainRules(Registry& types) {
    types.add<C4_Mission_1_Rules>("C4_Mission_1_Rules");
    types.add<C4_Mission_2_Rules>("C4_Mission_2_Rules");
    types.add<C4_Mission_3_Rules>("C4_Mission_3_Rules");
    types.add<C4_Mission_4_Rules>("C4_Mission_4_Rules");
    types.add<C4_Mission_5_Rules>("C4_Mission_5_Rules");
    types.add<C4_Mission_6_Rules>("C4_Mission_6_Rules");
    types.add<C4_Mission_7_Rules>("C4_Mission_7_Rules");
}

}  // namespace zel
