// The pilot's choices, made from what the player is shown.

#include "player/life/life_script.h"
#include "state/game_data.h"
#include "support/test_run.h"
#include "world/explosives/c4e_bomb_script.h"

namespace zel {
namespace {

/// The scene `gear_range` with darts in the pistol, and with nobody in it but the player, who faces north.
class Yard : public TestRun {
public:
    // The darts and the mission are set before the scene loads, and the two enemies can be removed
    // only after it has. The wait lets the scene get under way before a test adds its own people.
    Yard() {
        script("include ../walkthroughs/kit/darts.play");
        GameDataScript::selectedMissionString = "Training_9";
        run().loadNow("gear_range");
        script("remove AI_Enemy_Near\nremove AI_Enemy_Far\nwait 1.5");
    }

    Object& player() { return object("MainPlayer"); }
    bool isHit(std::string_view path) { return component<LifeScript>(path).isAttacked; }
};

TEST(Spot, NamesWhomAGateOpensForNotWhoWaitsByIt) {
    Yard yard;
    yard.spawn("{prefab: lift_gate, at: [0, 0, 12], volume: [4, 3, 3]}");
    // The civilian stands 1.2 m short of the gate along z from the start, while the comer sets out
    // 8 m short of it. A choice by distance alone would name the wrong one.
    yard.spawn("{prefab: suspect, name: AI_Civilian_Waiting, at: [1, 0, 10.8], yaw: 180}");
    yard.spawn("{prefab: suspect, name: AI_Enemy_Comer, at: [-3, 0, 4], patrol: [[-3, 0, 4], [-0.8, 0, 11]]}");
    // The name `comer` is given by the first line and used by the second, so the hit shows whom
    // the name was bound to.
    yard.script("spot comer opening LiftGate\nshoot comer once");
    EXPECT_TRUE(yard.isHit("AI_Enemy_Comer"));
    EXPECT_FALSE(yard.isHit("AI_Civilian_Waiting"));
}

TEST(Spot, NamesTheKingWhoShrugsOffADart) {
    // Both orders are played, each in a fresh yard, so that the right answer cannot come from
    // always naming the nearer king.
    for (const bool isFakeNearer : {true, false}) {
        Yard yard;
        yard.spawn(fmt::format("{{prefab: king, at: [-2, 0, {}]}}", isFakeNearer ? 9 : 5));
        yard.spawn(fmt::format("{{prefab: fake_king, at: [2, 0, {}], LifeScript: {{isMonster: true}}}}",
                               isFakeNearer ? 5 : 9));
        // With the true king at 5 m and the fake one at 9 m, the first dart puts the true king to
        // sleep, which rules him out, and the name must then go to the other.
        yard.script("draw pistol darts\nspot impostor shrugging king\ngo impostor within 1.5");
        // The walk ends within 1.5 m, and the limit of 2 leaves half a metre of slack. Standing
        // beside the fake king proves that `impostor` means him.
        EXPECT_LT(yard.object("AI_Civilian_FakeKing").distanceTo(yard.player()), 2) << isFakeNearer;
        // Nearer, the fake king is the first to be tried, and the true one is left awake.
        EXPECT_EQ(yard.component<LifeScript>("AI_Civilian_King").isSleeping, !isFakeNearer);
    }
}

TEST(Spot, RefusesANameThatAnObjectHas) {
    Yard yard;
    // A spotted name is used in later lines where an object's name could stand, so one that is
    // already taken counts as a mistake in the script and not as a failed line.
    EXPECT_THROW(yard.script("spot MainPlayer opening Gate"), playtest::BadScript);
}

TEST(Defuse, ReadsEveryDisplayAndBeginsWithTheLeastTimeShown) {
    Yard yard;
    // The text is held in a variable, so fmt needs fmt::runtime to accept it, and the doubled
    // braces come out as single ones.
    const auto bomb = "{{prefab: time_bomb, name: {}Bomb, at: [{}, 0, {}], seconds: {}}}";
    yard.spawn(fmt::format(fmt::runtime(bomb), "Near", 0, 3, 80));
    yard.spawn(fmt::format(fmt::runtime(bomb), "Short", 12, 3, 45));
    yard.spawn(fmt::format(fmt::runtime(bomb), "Middle", -6, 3, 60));
    const auto isStopped = [&](std::string_view path) { return yard.component<C4EBombScript>(path).isStopped; };
    // The bomb with the least time, 45 s, is also the farthest at x 12, so going by distance would
    // stop NearBomb first and fail here.
    yard.script("defuse");
    EXPECT_TRUE(isStopped("ShortBomb"));
    EXPECT_FALSE(isStopped("NearBomb") || isStopped("MiddleBomb"));
    // The stopped bomb must now be passed over. Of the two left, the one that began at 60 s comes
    // before the one that began at 80 s.
    yard.script("defuse");
    EXPECT_TRUE(isStopped("MiddleBomb"));
    EXPECT_FALSE(isStopped("NearBomb"));
}

}  // namespace
}  // namespace zel
