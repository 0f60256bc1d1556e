/*
 * Checks the script language that drives the other tests: which lines pass, which fail and which
 * are refused. A line fails with LineFailed when the game does not do what it asks, while
 * BadScript means that the text itself is not acceptable. The Presses fixture covers taps, holds
 * and pad clicks on a screen where some buttons cannot be reached. The last tests deal with
 * spawned fields, a scene that cannot be loaded, and the check that examines a level's content.
 */
#include <gmock/gmock.h>

#include "player/pad/key_controls.h"
#include "playtest/check.h"
#include "state/dialogs/pop.h"
#include "support/click_log.h"
#include "support/test_run.h"

namespace zel {
namespace {

enum class Outcome { passes, fails, isRefused };

// Runs the script in a game of its own, so settings and objects from one case cannot reach the
// next. An exception of another kind is not caught and fails the calling test.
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
    // Numbers match within a small tolerance, so 1.5 equals 1.50005, and 0.00005 is both `> 0` and
    // `<= 0`. They are compared as numbers: as text, 9 would sort after 10. Asking whether an
    // absent object exists is a fair question, but asking for its state fails, even with `!=`. The
    // case that ends in `jump` is refused and not failed, which shows that the whole text is read
    // before its first line runs.
    const std::pair<const char*, Outcome> cases[] = {
        {"setting a float 1.5\nexpect setting a == 1.50005", passes},
        {"setting a int 9\nexpect setting a < 10", passes},
        {"setting a string \"two words\\nand # more\"  # comment\nexpect setting a contains \"s\\nand #\"", passes},
        {"setting a float 0.00005\nexpect setting a > 0\nexpect setting a <= 0", passes},
        {"expect setting a == none", passes},
        {"start twin\nsend Twin Anything 99999999999", passes},
        {"start twin\nexpect exists Nobody == false\nexpect exists Twin == true", passes},
        {"start twin\nexpect active Nobody == false", fails},
        {"start twin\nuntil 1 active Nobody != true", fails},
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
        // No scene has been started here, so the refusal comes from the command itself and not
        // from a missing object.
        EXPECT_EQ(outcomeOf(cheat, true), Outcome::isRefused) << cheat;
    }
    // Fair play must still accept the kits that the walkthroughs include.
    EXPECT_EQ(outcomeOf("include ../walkthroughs/kit/heavy_armor.play", true), Outcome::passes);
}

class Presses : public testing::Test {
protected:
    // Cover lies in front of Covered at the same x and y, Deaf has its collider switched off, Far
    // hangs 2 below the middle of a list that shows only 1 by 1, and Dialog starts inactive. Each
    // is thus out of reach for a different reason.
    Presses() {
        game.load(R"(
objects:
  - name: Main Camera
    children:
      - prefab: hud_camera
        children:
          - {prefab: icon_button, id: covered, name: Covered, ClickLog: {}}
          - {prefab: icon_button, name: Cover, at: [0, 0, -1], ClickLog: {}}
          - {prefab: icon_button, id: deaf, name: Deaf, at: [2, 0], BoxCollider: {enabled: false}, ClickLog: {}}
          - name: List
            at: [-4, 0]
            ScrollArea: {content: "@./Content", size: [1, 1], contentLength: 5}
            children:
              - name: Content
                children: [{prefab: icon_button, name: Near, ClickLog: {}}, {prefab: icon_button, name: Far, at: [0, -2], ClickLog: {}}]
          - {prefab: dialog, name: Dialog, at: [0, 0, -2], active: false,
             children: [{prefab: icon_button, name: Close, at: [2, -1.2, -0.1], ClickLog: {}}]}
          - {prefab: key_cursor, buttons: ["@covered", "@deaf"]}
)");
        game.frame();
    }

    /// What the line fails with, or "" if it passes.
    std::string failureOf(std::string_view line) {
        // Only LineFailed becomes text. A BadScript passes through, so a misspelt line in a test
        // cannot be taken for the failure it expects.
        try {
            game.script(line);
        } catch (const playtest::LineFailed& error) {
            return error.what();
        }
        return "";
    }

    // The ClickLog type is registered while the run is built, before the constructor's body loads
    // a scene that uses it.
    TestRun game{ClickLog::addTo};
};

TEST_F(Presses, ATapOrHoldFailsUnlessItPressesTheObjectItNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Covered", "Cover"},       {"hold Covered 0.5", "Cover"}, {"tap Deaf", "reaches nothing"},
        {"tap Far", "reaches nothing"}, {"tap Dialog", "not active"},
    };
    for (const auto& [line, failure] : cases) EXPECT_THAT(failureOf(line), testing::HasSubstr(failure)) << line;
    // Counts cannot be negative, so a sum of 0 means that none of the three was clicked.
    EXPECT_EQ(log::count("clicked Covered") + log::count("clicked Deaf") + log::count("clicked Far"), 0);
    // These are the counterparts that must work: the covering button itself and the list entry in
    // view, where a hold ends in exactly one click.
    EXPECT_EQ(failureOf("tap Cover\nhold Near 0.5\nexpect log \"clicked Near\" == 1"), "");
}

TEST_F(Presses, ATapWaitsForADialogThatHasJustBeenSwitchedOnToSpringIntoPlace) {
    Object& dialog = game.object("Dialog");
    dialog.setActive(true);
    // No frame runs between this call and the tap, so the tap itself has to wait out the spring.
    popIn(dialog);
    EXPECT_EQ(failureOf("tap Close\nexpect log \"clicked Close\" == 1"), "");
}

TEST_F(Presses, APadClickOnAFocusedButtonThatCannotBeClickedFails) {
    // The focus is set directly, which allows Cover to be tried although it is not among the
    // cursor's own buttons.
    game.component<KeyControls>("KeyCursor").selectedButton = game.object("Cover");
    EXPECT_EQ(failureOf("pad press 0\nexpect log \"clicked Cover\" == 1"), "");
    // Deaf can hold the focus but takes no click, and the pad line has to report that instead of
    // passing quietly.
    game.component<KeyControls>("KeyCursor").selectedButton = game.object("Deaf");
    EXPECT_THAT(failureOf("pad press 0"),
                testing::HasSubstr("the click reached no button: /Main Camera/HUDCamera/Deaf"));
}

TEST(Playtest, ASpawnedObjectTakesFieldsGivenWithItBeforeItStarts) {
    TestRun game;
    // Both bombs are given the same value of 1, Quick as it is spawned and Late by a line of its
    // own. After 1.5 s only Quick has gone off, so a value set after the spawn comes too late to
    // shorten the countdown.
    game.script(R"(
        start twin
        spawn placed_bomb 0 0 0 Quick with C4EBombScript.timeTickSec 1
        spawn placed_bomb 40 0 0 Late
        set Late C4EBombScript.timeTickSec 1
        wait 1.5
        expect field Quick C4EBombScript.isDead == true
        expect field Late C4EBombScript.isDead == false)");
    EXPECT_THROW(game.script("spawn placed_bomb 0 0 9 with"), playtest::BadScript);
}

TEST(Playtest, ASceneThatTheGameCannotLoadIsBadContent) {
    TestRun game;
    game.forgiveFaults();
    game.start("twin");
    scene::load("nowhere");
    // Only the frame is expected to throw. The load call before it has to return, because an
    // exception there would escape the test.
    EXPECT_THROW(game.frame(), ContentError);
}

TEST(Playtest, TheCheckFindsWhatWouldSpoilALevel) {
    const playtest::Options options{.contentFolders = {testsFolder() / "fixtures", testsFolder() / "../content"}};
    // The problems are joined into one text and searched for fragments, so neither their order nor
    // any further finding matters.
    const std::string found = fmt::format("{}", fmt::join(playtest::examine(options, "flawed").problems, "\n"));
    for (const char* expected :
         {"/AI_Enemy_Lost at (90.0, 0.0, 0.0) is off the navigation mesh", "cannot reach his patrol point",
          "lacks Mission_1_Rules.extraEnemy1", "cannot be reached by the player"}) {
        EXPECT_NE(found.find(expected), std::string::npos) << expected << " is not in:\n" << found;
    }
}

}  // namespace
}  // namespace zel
