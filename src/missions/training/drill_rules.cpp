/*
 * Judges the training drills: in every frame each rule compares the counts of sleeping and dead,
 * or the state of its linked objects, with what the drill demands, then declares the win or says
 * what went wrong. Random choices and scene lookups are made in `setUp`, before the first
 * judgement relies on them. The counts and sightings are static state shared with the rest of the
 * mission, so forgetting sightings also changes what later checks see. `judge` runs again after a
 * win or a mistake, so anything that must happen once needs its own guard.
 */
#include "ai/soldier/agent_nav_mesh_script.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "player/body/rpg_charachter_script.h"
#include "player/tags.h"
#include "state/game_data.h"
#include "world/explosives/c4e_bomb_script.h"

namespace zel {
namespace {

// The drills that are won by doing one thing well.

class Training_2_Rules final : public MissionRule {
    void judge() override {
        if (isSeen()) status("You have been spotted.\nMission Failed!");
        // Only a sleeping guard wins; a dead one does not count. Once the win is declared, later
        // frames take the other branch and just mind the music.
        if (LifeScript::enemySleepingCount == 1 && !isExtracted()) {
            status("");
            declareWin();
        } else {
            chaseIf(isSeen());
        }
    }
};

class Training_4_Rules final : public MissionRule {
public:
    static void describe(Type<Training_4_Rules>& type) {
        SceneLinks(type).add("enemyGuardGun", &Training_4_Rules::enemyGuardGun);
    }

private:
    void prepareReplay() override { enemyGuardGun->selectedGunIndex = guns::magnum; }
    // Looked up once and then used in every frame without a check, so the scene must contain an
    // object of this name.
    void setUp() override { bottlesGO = scene::find("Bottles"); }

    void judge() override {
        // A bottle counts as shot when it is no longer a child of this object. Anything else
        // parented to it would be counted as a bottle and hold up the win.
        const int remainingBottles = bottlesGO->childCount();
        status(fmt::format("Remaining Bottles: {}", remainingBottles));
        if (remainingBottles == 0) declareWin();
    }

    Ref<GunSelectionScript> enemyGuardGun;
    Ref<Object> bottlesGO;
};

class TranquilizerRule : public MissionRule {
    void judge() override {
        // Deaths are tested before the total, because the total includes them: with three enemies,
        // two asleep and one dead also make three, yet that must not win.
        if (LifeScript::enemyDeadCount > 0) {
            fail("You killed an enemy. \nMission Failed!");
            forgetSightings();
        } else if (areExactlyAllDown()) {
            forgetSightings();
            declareWin();
        }
    }
};

class Training_5_Rules final : public TranquilizerRule {};
class Training_7_Rules final : public TranquilizerRule {};

class Training_9_Rules final : public MissionRule {
public:
    static void describe(Type<Training_9_Rules>& type) {
        SceneLinks(type)
            .numbered("civilian", &Training_9_Rules::civilians)
            .add("civilianDestination", &Training_9_Rules::civilianDestination);
    }

private:
    void judge() override {
        const bool isLost = LifeScript::civilianDeadCount > 0;
        // A death rules out the win even if the others arrive. Both civilians must be within four
        // metres in the same frame, and one who has been removed never counts as arrived.
        if (!isLost && haveArrived(civilians, civilianDestination)) return declareWin();
        chaseIf(isSeen());
        if (!isLost) return;
        fail("Civilians got killed, You failed.");
        forgetSightings();
    }

    Objects<2> civilians;
    Ref<Object> civilianDestination;
};

/// A line of soldiers who all count as civilians, but for one who is picked at random.
template <int Candidates>
class LineUpRule : public MissionRule {
protected:
    /// Called in every frame in which a wrong soldier lies on the ground.
    virtual void punishMistake() = 0;

    // Protected, so that each concrete rule can link the entries in its own `describe`.
    Objects<Candidates> candidates;

private:
    void setUp() override {
        // With four candidates the valid indices are 0 to 3. The pick must be made before anyone
        // falls, since `judge` tells the right man from a wrong one only by whether the enemy or
        // the civilian count rises.
        Object& realEnemy = *candidates[gameRandom().rangeInt(0, Candidates)];
        realEnemy.setName("AI_Enemy_GermanSoldier");
        realEnemyAgent = realEnemy.get<AgentNavMeshScript>();
        gameMusic->playOneShot(gameMusic->gameMusicPuzzle);
    }

    void judge() override {
        chaseIf(isSeen());
        // Mistakes are tested first, so hitting the right man after a wrong one no longer wins.
        if (civiliansDown() > 0) {
            punishMistake();
            unmaskRealEnemy();
        } else if (downCount() == 1) {
            calmDown();
            declareWin();
        }
    }

    // A killed candidate lets the real enemy both look and attack. One merely put to sleep only
    // lets him look: `std::exchange` returns the old flag, so that branch runs once and sightings
    // made afterwards count again. If a death follows later, the first branch still frees him to
    // attack.
    void unmaskRealEnemy() {
        if (LifeScript::civilianDeadCount > 0) {
            forgetSightings();
            realEnemyAgent->noLooking = realEnemyAgent->noAttacking = false;
        } else if (std::exchange(realEnemyAgent->noLooking, false)) {
            forgetSightings();
            realEnemyAgent->template get<RpgCharachterScript>()->isHappy = true;
        }
    }

    Ref<AgentNavMeshScript> realEnemyAgent;
};

class Training_12_Rules final : public LineUpRule<4> {
public:
    static void describe(Type<Training_12_Rules>& type) {
        SceneLinks(type).numbered("enemy", &Training_12_Rules::candidates);
    }

private:
    void punishMistake() override { status("You shot down the wrong soldier. \nMission Failed!"); }
};

class Training_13_Rules final : public LineUpRule<6> {
public:
    static void describe(Type<Training_13_Rules>& type) {
        SceneLinks(type).numbered("enemy", &Training_13_Rules::candidates);
    }

private:
    static constexpr int stake = 5000;

    void punishMistake() override {
        status("You shot down the wrong soldier. \nMission Failed! \n You Lost 5000TP.");
        // `punishMistake` is called in every frame after the mistake; the guard takes the 5000
        // once while the text is simply set again.
        if (loss.when(true)) GameDataScript::debitZadeDirudo(stake);
    }

    Once loss;
};

class Training_14_Rules final : public MissionRule {
public:
    static void describe(Type<Training_14_Rules>& type) {
        SceneLinks(type).numbered("nurse", &Training_14_Rules::nurses).numbered("bomb", &Training_14_Rules::bombs);
    }

private:
    static constexpr float shortFuseSeconds = 25;

    // One bomb of the three, chosen at random, gets the short fuse, so the player cannot learn a
    // fixed order of defusing.
    void setUp() override { bombs[gameRandom().rangeInt(0, std::ssize(bombs))]->timeTickSec = shortFuseSeconds; }

    void judge() override {
        // A single dead bomb releases both nurses from their posts. Repeating this in later frames
        // changes nothing.
        if (any(bombs, &C4EBombScript::isDead)) {
            for (const auto& nurse : nurses) nurse->isOnOnePosition = false;
        }
        // Two stopped bombs are not enough; the flag must be set on all three.
        if (all(bombs, &C4EBombScript::isStopped)) declareWin();
        if (civiliansDown() > 0 || downCount() == 1) forgetSightings();
    }

    std::array<Ref<AgentNavMeshScript>, 2> nurses;
    std::array<Ref<C4EBombScript>, 3> bombs;
};

class Training_16_Rules final : public MissionRule {
    void setUp() override { gameMusic->playOneShot(gameMusic->gameMusicPuzzle); }

    void judge() override {
        // Each mistake returns before the win is tested, so three asleep and one dead do not pass
        // for four asleep.
        if (civiliansDown() > 0) return status("You shot down a civilian. \nMission Failed!");
        if (LifeScript::enemyDeadCount > 0) return status("You killed an enemy. \nMission Failed!");
        if (areExactlyAllDown()) declareWin();
    }
};

class Training_18_Rules final : public MissionRule {
public:
    static void describe(Type<Training_18_Rules>& type) {
        SceneLinks(type)
            .add("targetEnemy", &Training_18_Rules::targetEnemy)
            .add("targetDestination", &Training_18_Rules::targetDestination);
    }

private:
    static constexpr float escapeDistance = 2;

    void judge() override {
        const bool hasGotAway = isNear(targetEnemy->object(), targetDestination, escapeDistance);
        // Nobody brings him in once he is dead or gone, so the exit pays no more.
        if (targetEnemy->isDead || hasGotAway) closeExit();
        // Escape is tested before sleep, so a target put to sleep within two metres of his
        // destination still counts as lost.
        if (hasGotAway) return status("Target enemy got away. \nMission Failed!");
        if (targetEnemy->isDead) return status("You killed the target. \nMission Failed!");
        if (targetEnemy->isSleeping) declareWin();
    }

    Ref<LifeScript> targetEnemy;
    Ref<Object> targetDestination;
};

class Training_20_Rules final : public MissionRule {
public:
    static void describe(Type<Training_20_Rules>& type) {
        SceneLinks(type)
            .numbered("civilian", &Training_20_Rules::hostages)
            .numbered("enemy", &Training_20_Rules::enemies);
    }

private:
    void judge() override {
        chaseIf(isSeen());
        // Returning here means that a dead hostage rules out the win, however many soldiers fall
        // later.
        if (any(hostages, &LifeScript::isDead)) return fail("Civilians Died. \nMission Failed!");
        // Only the first and the third soldier give the order.
        if (any(hostages, &LifeScript::isSleeping) || isAlarmed(*enemies[0]) || isAlarmed(*enemies[2]))
            SetCivilianTags();
        // Still reachable after the hostages have been tagged, as long as none of them is dead.
        if (areExactlyAllDown()) declareWin();
    }

    // Only level 2 itself counts as alarmed. The soldier must carry an `AgentNavMeshScript`, as it
    // is used without a check.
    static bool isAlarmed(const LifeScript& soldier) {
        return soldier.get<AgentNavMeshScript>()->soundAllertLevel == 2;
    }

    /// The soldiers hunt whatever bears the player's tag.
    void SetCivilianTags() {
        // Nothing here takes the tag back, so the hostages stay marked even if the alarm dies
        // down.
        for (const auto& hostage : hostages) hostage->object().setTag(std::string(tags::player));
    }

    std::array<Ref<LifeScript>, 3> hostages;
    // Content numbers these from 1, so indices 0 and 2 in `judge` are the fields "enemy1" and
    // "enemy3".
    std::array<Ref<LifeScript>, 5> enemies;
};

}  // namespace

// Each name must equal the `ruleName` that the mission table composes, such as "Training_2_Rules";
// a renamed class has to be changed here too.
void addTrainingDrillRules(Registry& types) {
    types.add<Training_2_Rules>("Training_2_Rules");
    types.add<Training_4_Rules>("Training_4_Rules");
    types.add<Training_5_Rules>("Training_5_Rules");
    types.add<Training_7_Rules>("Training_7_Rules");
    types.add<Training_9_Rules>("Training_9_Rules");
    types.add<Training_12_Rules>("Training_12_Rules");
    types.add<Training_13_Rules>("Training_13_Rules");
    types.add<Training_14_Rules>("Training_14_Rules");
    types.add<Training_16_Rules>("Training_16_Rules");
    types.add<Training_18_Rules>("Training_18_Rules");
    types.add<Training_20_Rules>("Training_20_Rules");
}

}  // namespace zel
