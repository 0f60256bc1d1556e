#include "playtest/check.h"
#include "support/test_run.h"

namespace zel {
namespace {

enum class Outcome { passes, fails, isRefused };

Outcome outcomeOf(std::string_view script, bool isFair) {
    TestRun game({.isFair = isFair});
    try {
        game.script(script);
    } catch (const playtest::LineFailed&) {
        return Outcome::fails;
    } catch (const playtest::BadScript&) {
        return Outcome::isRefused;
    }
    return Outcome::passes;
}

TEST(Playtest, TellsAFailedLineFromABadScript) {
    using enum Outcome;
    const std::pair<const char*, Outcome> cases[] = {
        {"setting a float 1.5\nexpect setting a == 1.50005", passes},
        {"setting a int 9\nexpect setting a < 10", passes},
        {"setting a string \"two words\\nand # more\"  # comment\nexpect setting a contains \"s\\nand #\"", passes},
        {"setting a float 0.00005\nexpect setting a > 0\nexpect setting a <= 0", passes},
        {"expect setting a == none", passes},
        {"start twin\nsend Twin Anything 99999999999", passes},
        {"start twin\nexpect active Nobody == false", passes},
        {"setting a int 9\nexpect setting a > 10", fails},
        {"start twin\nuntil 1 position Nobody x == 0", fails},
        {"start twin\nspawn test_blinker 0 0 0 Twin\nprint position Twin x", fails},
        {"expect scene == nowhere\njump", isRefused},
        {"wait", isRefused},
        {"wait 1 2", isRefused},
        {"wait -1", isRefused},
        {"axis 0 2", isRefused},
        {"start twin\nplace Twin 1e300 0 0", isRefused},
        {"expect scene == two words", isRefused},
        {"print static Nothing.here", isRefused},
        {"print \"scene", isRefused},
        {"start twin\nsetting a int 1", isRefused},
    };
    for (const auto& [script, outcome] : cases) EXPECT_EQ(outcomeOf(script, false), outcome) << script;
}

TEST(Playtest, FairPlayRefusesWhatAPlayerCouldNotDo) {
    for (const char* cheat : {"place Twin 1 0 0", "remove Twin", "send Twin BulletHit 5", "spawn soldier 0 0 0", "kill",
                              "set static ExtractionPointScript.isExtracted true", "setting PlayerMaxLife int 9000",
                              "setting TotalZadeDirudo int 9000"}) {
        EXPECT_EQ(outcomeOf(cheat, true), Outcome::isRefused) << cheat;
    }
    EXPECT_EQ(outcomeOf("include ../walkthroughs/kit/heavy_armor.play", true), Outcome::passes);
}

TEST(Playtest, ATapFailsOnlyIfSomethingElseTakesTheFinger) {
    TestRun game;
    game.load(R"(
objects:
  - prefab: hud_camera
    children:
      - {prefab: icon_button, name: Covered}
      - {prefab: icon_button, name: Cover, at: [0, 0, -1]}
      - {prefab: icon_button, name: Deaf, at: [2, 0], BoxCollider: {enabled: false}}
)");
    EXPECT_THROW(game.script("tap Covered"), playtest::LineFailed);
    game.script("tap Cover\ntap Deaf\nhold Covered 0.1");
}

TEST(Playtest, ASceneThatTheGameCannotLoadIsBadContent) {
    TestRun game;
    game.forgiveFaults();
    game.start("twin");
    scene::load("nowhere");
    EXPECT_THROW(game.frame(), ContentError);
}

TEST(Playtest, TheCheckFindsWhatWouldSpoilALevel) {
    const playtest::Options options{.contentFolders = {testsFolder() / "fixtures", testsFolder() / "../content"}};
    const std::string found = fmt::format("{}", fmt::join(playtest::examine(options, "flawed").problems, "\n"));
    for (const char* expected :
         {"/AI_Enemy_Lost at (90.0, 0.0, 0.0) is off the navigation mesh", "cannot reach his patrol point",
          "lacks Mission_1_Rules.extraEnemy1", "cannot be reached by the player"}) {
        EXPECT_NE(found.find(expected), std::string::npos) << expected << " is not in:\n" << found;
    }
}

}  // namespace
}  // namespace zel
