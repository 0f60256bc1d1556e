/*
 * Checks that the heap stops growing over long play. Each test first repeats its work until caches
 * and containers have settled, takes the memory in use as the base, then does much more of the
 * same and compares.
 */
#include <malloc.h>

#include "player/life/life_script.h"
#include "state/game_data.h"
#include "support/test_run.h"

namespace zel {
namespace {

/// Caches and containers settle at slightly different sizes; a leak of one object in each round would be far more.
constexpr double slackKilobytes = 300;

// Large blocks that malloc maps by themselves are counted in hblkhd and not in uordblks, so both
// are needed.
double kilobytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

TEST(LongMemory, StaysFlatOverTwoHundredSceneLoads) {
    TestRun game;
    game.start("Training_1");
    const auto tour = [&] {
        for (const char* name : {"MainScene", "MissionSelectScene", "CharacterScene", "skirmish", "Training_1"}) {
            scene::load(name);
            game.wait(1);
        }
    };
    tour();
    tour();
    const double settled = kilobytesInUse();
    // 40 rounds of 5 scenes make the 200 loads.
    for (int round = 0; round < 40; ++round) tour();
    EXPECT_LT(kilobytesInUse(), settled + slackKilobytes);
}

TEST(LongMemory, StaysFlatOverHalfAnHourOfFighting) {
    TestRun game;
    game.script("include ../walkthroughs/kit/magnum.play\nstart skirmish");
    const auto fightUntil = [&](float minute) {
        while (time::sinceSceneLoad() < minute * 60) {
            // Refilled before each round, so that a fight cannot end for want of life or bullets.
            GameDataScript::mainPlayer->get<LifeScript>()->remainingLife = 500;
            GameDataScript::gun1bulletSetting.remainingBullets = 54;
            game.script(R"(
                spawn soldier 3 0 0
                spawn soldier -3 0 0
                spawn barrel 0 0 12 Target
                go 0 -10 fighting AI_Enemy
                clear AI_Enemy
                shoot Target within 25
                go 0 -20
                wait 5
            )");
        }
        game.wait(30);
    };
    fightUntil(5);
    const double settled = kilobytesInUse();
    // The clock runs from the scene load, so this adds 30 minutes to the 5 already played.
    fightUntil(35);
    // Without enough kills a flat heap would prove nothing.
    EXPECT_GT(LifeScript::enemyDeadCount, 150);
    EXPECT_LT(kilobytesInUse(), settled + slackKilobytes);
}

}  // namespace
}  // namespace zel
