/*
 * Decides six missions, each through a judge() that runs once a frame. Two of them share a base
 * that opens a cage on a timer, three watch for objects to be removed, and the last runs a short
 * timed sequence around a pod. Where several outcomes hold in one frame, the order of the checks
 * decides between them, so lines in a judge() cannot be swapped freely.
 */
#include "missions/elimination_rule.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "player/tags.h"
#include "world/doors/enclosures.h"
#include "world/props/object_life_script.h"
#include "world/props/triggers.h"

namespace zel {
namespace {

// The crawlers, the place that they come from, and what is brought back from it.

class C4_Mission_8_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_8_Rules>& type) {
        SceneLinks(type).numbered("crawlerMonster", &C4_Mission_8_Rules::crawlers);
    }

private:
    void judge() override {
        if (allRemoved(crawlers)) declareWin();
    }

    Objects<2> crawlers;
};

// A derived rule must link both references in its describe() and call openCageAt() on each frame,
// since the clock advances only inside that call.
class CageRule : public MissionRule {
protected:
    /// Only within the second that follows; after that the trap is left to itself.
    void openCageAt(float second) {
        timer_cageOpen += time::delta();
        // With openCageAt(1) the trap can be opened while the clock is between 1 and 2 seconds.
        // One that shuts at 4 seconds stays shut, and mission 9 needs that to be won.
        if (!monsterTrap->isOpen && isBetween(timer_cageOpen, second, second + 1)) monsterTrap->OpenTrap();
    }

    Ref<Object> crawlerMonster;
    Ref<MonsterTrap> monsterTrap;

private:
    float timer_cageOpen = 0;
};

class C4_Mission_9_Rules final : public CageRule {
public:
    static void describe(Type<C4_Mission_9_Rules>& type) {
        SceneLinks(type)
            .add("crawlerMonster", &C4_Mission_9_Rules::crawlerMonster)
            .add("monsterTrap", &C4_Mission_9_Rules::monsterTrap);
    }

private:
    static constexpr float secondsToAdmire = 3;

    void judge() override {
        openCageAt(1);
        chaseIf(isHunted());
        if (isRemoved(crawlerMonster)) return fail("Crawler died.\nMission Failed!");
        // While the trap is open, nothing below counts, so being inside it matters only once it
        // has shut.
        if (monsterTrap->isOpen || isExtracted()) return;
        // Tested before the creature, so a player shut in together with it fails.
        if (monsterTrap->isPlayerTrapped) return fail("Your trapped.\nMission Failed!");
        // The clock is never set back, so the three seconds may be made up of separate stretches.
        if (monsterTrap->isMonsterTrapped) timer_closeLookDelay += time::delta();
        if (timer_closeLookDelay >= secondsToAdmire) declareWin();
    }

    float timer_closeLookDelay = 0;
};

/// The portal at the end of the trail hides whoever enters it.
class C4_Mission_10_Rules final : public CageRule {
public:
    static void describe(Type<C4_Mission_10_Rules>& type) {
        SceneLinks(type)
            .add("crawlerMonster", &C4_Mission_10_Rules::crawlerMonster)
            .add("monsterTrap", &C4_Mission_10_Rules::monsterTrap);
    }

private:
    // Kept as a reference because judge() has to read the active flag of a player who has been
    // switched off.
    void prepare() override { mainPlayerChar = scene::find(mainPlayerName); }

    void judge() override {
        openCageAt(2);
        chaseIf(isHunted());
        // Extraction is tested before removal here, the reverse of mission 9, so a crawler that is
        // removed afterwards no longer fails the mission.
        if (isExtracted()) return;
        if (isRemoved(crawlerMonster)) return fail("Crawler died.\n Mission Failed!");
        // Inactive is not the same as removed: a removed crawler has already failed the mission
        // above, while an inactive one wins it.
        if (!mainPlayerChar->isActive() || !crawlerMonster->isActive()) declareWin();
    }

    Ref<Object> mainPlayerChar;
};

class C4_Mission_11_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_11_Rules>& type) {
        SceneLinks(type).numbered("crystal", &C4_Mission_11_Rules::crystals);
    }

private:
    void judge() override {
        chaseIf(isHunted());
        // Once all five are gone, the lines below run on every frame. This rule opens the exit and
        // does not declare the win itself.
        if (!allRemoved(crystals)) return;
        status("All crystals are gone.\n Get back for extraction.");
        openExit();
    }

    Objects<5> crystals;
};

// Adds only the link. The inherited judge() wins when target has become empty.
class C4_Mission_12_Rules final : public EliminationRule {
public:
    static void describe(Type<C4_Mission_12_Rules>& type) {
        SceneLinks(type).add("rockMonster", &C4_Mission_12_Rules::target);
    }
};

class C4_Mission_13_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_13_Rules>& type) {
        SceneLinks(type)
            .add("cryoPod", &C4_Mission_13_Rules::cryoPod)
            .add("crystalTrigger", &C4_Mission_13_Rules::crystalTrigger)
            .add("catGem", &C4_Mission_13_Rules::catGem)
            .add("crystalTriggerPowerEffect", &C4_Mission_13_Rules::crystalTriggerPowerEffect)
            .add("civilians", &C4_Mission_13_Rules::civilians);
    }

private:
    // Both count from when the player steps into the powered volume.
    static constexpr float podOpensAt = 2;
    static constexpr float missionEndsAt = 6;

    // The volume starts switched off, so the player cannot set off the pod by walking in before
    // the cat gem is powered.
    void setUp() override { powerVolume(false); }

    void judge() override {
        if (isExtracted()) return;
        chaseIf(isHunted());
        if (anyRemoved(civilians)) return fail("Civilians died.\n Mission Failed!");
        // The open pod keeps the clock going even if the trigger's flag drops. Counted from the
        // trigger, the pod opens at 2 seconds and the win comes at 6, so she is seen for about
        // four.
        if (cryoPod->isOpen || crystalTrigger->isTriggered) timer_cryoOpen += time::delta();
        if (cryoPod->isOpen && timer_cryoOpen >= missionEndsAt) declareWin();
        if (!cryoPod->isOpen && timer_cryoOpen >= podOpensAt) cryoPod->OpenDoor();
        if (catGem->isPowered) powerVolume(true);
    }

    // The collider and the effect change together, so that the effect shows exactly when the
    // volume can react.
    void powerVolume(bool on) {
        crystalTrigger->get<Collider>()->setEnabled(on);
        crystalTriggerPowerEffect->setActive(on);
    }

    Ref<CryoPodScirpt> cryoPod;
    Ref<EnableObjectsTrigger> crystalTrigger;
    Ref<PoweredObjectScript> catGem;
    Ref<Object> crystalTriggerPowerEffect;
    std::vector<Ref<Object>> civilians;
    float timer_cryoOpen = 0;
};

}  // namespace

// MissionRule::onCreate() looks for a table row with the type's name and throws if there is none,
// so a class and its row must be renamed together.
void addChapter4CreatureRules(Registry& types) {
    types.add<C4_Mission_8_Rules>("C4_Mission_8_Rules");
    types.add<C4_Mission_9_Rules>("C4_Mission_9_Rules");
    types.add<C4_Mission_10_Rules>("C4_Mission_10_Rules");
    types.add<C4_Mission_11_Rules>("C4_Mission_11_Rules");
    types.add<C4_Mission_12_Rules>("C4_Mission_12_Rules");
    types.add<C4_Mission_13_Rules>("C4_Mission_13_Rules");
}

}  // namespace zel
