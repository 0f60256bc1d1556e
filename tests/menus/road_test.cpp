// From the title to a mission and back, as a new player goes.

#include "menus/menu_run.h"
#include "platform/navigation.h"
#include "player/pad/key_controls.h"

namespace zel {
namespace {

// Both full roads begin with this. A mission key joins the chapter and the mission name, here
// Training and Training_4. The last wait lets the splash pass before the first press.
constexpr std::string_view toTitle = R"(
    setting MissionUnlocked_TrainingTraining_4 int 1   # in place of winning the two before it
    start Loader
    until 5 scene == MainScene
    expect active SplashScreen == true
    wait 8.5
)";

// Shared by both roads, which must end with the same loadout. The 11 is the 10 that come with the
// gun and 1 bought by a single press of the ammunition button.
constexpr std::string_view armedInTraining4 = R"(
    until 1 scene == Training_4
    wait 1
    expect field MainPlayer GunSelectionScript.selectedGunIndex == 1
    expect setting GUN1_TotalAmmo == 11
    expect setting ArmorItems_0 contains zero-buttons_Gun1-empty-
)";

// The parameter is the screen size, since taps have to find the buttons in each layout.
class RoadByTaps : public testing::TestWithParam<glm::ivec2> {};

TEST_P(RoadByTaps, LeadsToAWinAndThenToTheRangeWithAGun) {
    MenuRun run({.screenSize = GetParam()});
    run.script(toTitle);
    // Training_2 is still locked, so the tap on it must leave no selection. Winning Training_1
    // later opens it.
    run.script(R"(
        tap PlayButton
        until 2 scene == ChaptersScene
        wait 2
        tap NextButton
        until 2 scene == MissionSelectScene
        wait 3.5
        expect text desText contains "No Mission Selected"
        tap panel-Training-Training_2
        expect setting LastSelectedMission == none
        tap panel-Training-Training_1
        wait 0.5
        expect text desText contains "Time Completed: ( --:--.-"
        tap NextButton
        until 1 scene == Training_1
        wait 1
        tap buttonHelp_Close
        go gate
        until 10 active RESULTDialog == true
        wait 4
        tap RESULTDialog/NextButton
        until 5 scene == MissionSelectScene
        wait 3.5
        expect active panel-Training-Training_1/Check == true
        expect active panel-Training-Training_2/Lock == false
        tap panel-Training-Training_4
        wait 0.5
        tap NextButton
        until 2 scene == CharacterScene
        wait 3
        expect active Truck == true
    )");
    // The order matters: the gun must be bought and the upgrades left before it can be put into
    // the slot, and its ammunition comes last.
    for (const char* button : {"Chain/buttons_Gun1", "OKButton", "WeaponsUpgrades/BackButton", "Slot1",
                               "guns/buttons_Gun1", "AmmoButton", "GetGun1AmmoButton"}) {
        run.tap(button);
    }
    // Sent as a plain script, because run.tap would let a second pass before the check begins.
    run.script("tap PlayButton");
    run.script(armedInTraining4);
}

// The shapes are 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Screens, RoadByTaps,
                         testing::Values(glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1600, 720}));

// Steers one frame at a time until the mission ends, no corner is left, or 900 frames have passed.
// The path is found anew in each frame, so a slide along a wall corrects itself.
void runToExitByStick(MenuRun& run) {
    const Object& player = run.object("MainPlayer");
    const Vec3 exit = run.object("ExtractionPoint").position();
    for (int frame = 0; frame < 900 && !GameDataScript::isEndGame; ++frame) {
        const std::vector<Vec3> corners = navigation::findPath(player.position(), exit).corners;
        // Corners within 0.5 of the player count as reached, as a heading to a point that close
        // would be unsteady. With none left the player is at the exit.
        const auto next =
            std::ranges::find_if(corners, [&](Vec3 at) { return distance(at, player.position()) > 0.5f; });
        if (next == corners.end()) break;
        // The stick works relative to the camera: a way heading 90 degrees under a camera turned
        // to 30 needs a push at 60.
        const Vec3 way =
            headingDirection(headingOf(*next - player.position()) - Camera::main()->object().eulerAngles().y);
        // Pushing forward is negative on axis 1, hence the changed sign.
        run.script(fmt::format("axis 0 {:.2f}\naxis 1 {:.2f}\nframes 1", way.x, -way.z));
    }
    // Centres the stick, so that the last push does not carry on into the steps after it.
    run.script("axis 0 0\naxis 1 0");
}

TEST(Road, CanBeGoneByPadAlone) {
    // The unnumbered entries count on from up: down is 12, left 13 and right 14.
    enum PadButton { a = 0, b = 1, start = 6, up = 11, down, left, right };
    MenuRun run;
    // Presses the buttons in turn with a pause after each, then checks where the cursor stands if
    // a focus is given.
    const auto press = [&](std::initializer_list<PadButton> buttons, std::string_view focus = {}) {
        for (const int button : buttons) run.script(fmt::format("pad press {}\nwait 1.2", button));
        if (!focus.empty()) run.script(fmt::format("expect field KeyCursor KeyControls.selectedButton == {}", focus));
    };
    // Walks the cursor to a button by its position on the screen, then presses it. Each move goes
    // along the longer side of the remaining way: an offset of -3 across and 1 up moves left. Ten
    // moves are the limit, so a cursor that cannot get there ends in the assertion and not in an
    // endless loop.
    const auto choose = [&](std::string_view path) {
        const KeyControls& cursor = run.component<KeyControls>("KeyCursor");
        const Ref<Object> wanted = run.object(path);
        for (int moves = 0; moves < 10 && cursor.selectedButton != wanted; ++moves) {
            const Vec3 way = wanted->position() - cursor.position();
            press({std::abs(way.x) > std::abs(way.y) ? (way.x < 0 ? left : right) : (way.y < 0 ? down : up)});
        }
        // A failure here leaves only the lambda, before its press; the test itself goes on.
        ASSERT_TRUE(cursor.selectedButton == wanted) << path << ", stuck at " << cursor.selectedButton->path();
        press({a});
    };
    const auto arriveIn = [&](std::string_view name) { run.script(fmt::format("until 5 scene == {}\nwait 5", name)); };

    run.script(toTitle);
    press({a}, "PlayButton");
    run.script("expect active buttons_settings == true");
    press({a});
    arriveIn("ChaptersScene");
    // Four moves reach the last of these panels, and the list has to scroll to its end along with
    // the cursor.
    press({right, right, right, right}, "ChapterPanel4");
    run.script("expect field ScrollableArea ScrollArea.value > 0.99");
    press({start});
    arriveIn("MissionSelectScene");
    press({a, right}, "NextButton");
    press({a});
    arriveIn("Training_1");
    press({a});
    runToExitByStick(run);
    run.script("until 10 active RESULTDialog == true\nwait 4");
    press({a});
    arriveIn("MissionSelectScene");
    press({down, down, down, a}, "panel-Training-Training_4");
    press({start});
    arriveIn("CharacterScene");
    for (const char* button : {"Chain/buttons_Gun1", "OKButton"}) choose(button);
    // Leaves the upgrades, as their BackButton does on the road by taps.
    press({b});
    for (const char* button : {"Slot1", "guns/buttons_Gun1", "AmmoButton", "GetGun1AmmoButton"}) choose(button);
    EXPECT_FALSE(run.object("Slot1").getBelow<KeyControls>()) << "the item was copied with the cursor on it";
    press({start});
    run.script(armedInTraining4);
}

TEST(Road, BackGoesOneMenuAtATimeAndSkipsTheSplash) {
    MenuRun run;
    run.enter("CharacterScene");
    for (const char* previous : {"MissionSelectScene", "ChaptersScene"}) {
        run.script(fmt::format("tap HUDCamera/BackButton\nwait 3\nexpect scene == {}", previous));
    }
    // Only three frames pass before the check, so the splash must be hidden from the start and not
    // merely have faded by then.
    run.script(R"(
        tap BackButton
        frames 3
        expect scene == MainScene
        expect active SplashScreen == false
        expect static SquareBackButton.isBackButton == false
        until 4.6 active PlayButton == true
        expect active buttons_settings == false
    )");
}

TEST(Road, ChaptersOpenAtTheLastMissionOrElseAtTraining) {
    struct Case {
        const char* stored;
        const char* chapter;
        float scroll;
    };
    // A name without a known chapter falls back to Training with the list at its start, whether it
    // is cut short or names a chapter that does not exist.
    for (const Case& each : {Case{"Chapter3Mission_7", "Chapter3", 0.86f},
                             {"Chap", "Training", 0},
                             {"Chapter9Mission_1", "Training", 0}}) {
        MenuRun run;
        run.script(fmt::format("setting LastSelectedMission string {}", each.stored));
        run.enter("ChaptersScene");
        run.script(
            fmt::format("expect static GameDataScript.selectedChapterString == {}\n"
                        "expect field ScrollableArea ScrollArea.value == {}",
                        each.chapter, each.scroll));
    }
}

TEST(Road, TheListReturnsToTheLastMissionOnlyIfItIsOpen) {
    for (const bool isOpen : {true, false}) {
        MenuRun run;
        // The clear time is set in both rounds and only the lock differs: {:d} writes the bool as
        // 1 or 0. The 75 seconds are shown as 01:15.0.
        run.script(fmt::format(R"(
            setting LastSelectedMission string Chapter2Mission_20
            setting MissionClearTime_Chapter2Mission_20 float 75
            setting MissionUnlocked_Chapter2Mission_20 int {:d})",
                               isOpen));
        run.enter("ChaptersScene");
        run.script("tap NextButton\nwait 5");
        // With the mission locked, the selection falls back to Training_1 and the list shows
        // nothing as selected.
        run.script(isOpen ? R"(
            expect text desText contains 01:15.0
            tap panel-Chapter2-Mission_20
            tap NextButton
            until 2 scene == CharacterScene
            frames 1
            expect active Plane == true)"
                          : R"(
            expect text desText contains "No Mission Selected"
            expect active panel-Chapter2-Mission_20/Check == false
            expect static GameDataScript.selectedMissionString == Training_1)");
    }
}

}  // namespace
}  // namespace zel
