/*
 * Plays whole stretches of the game, from the title through missions, menus, fights and pauses,
 * and does so once with a pad and once with a keyboard. The tests name controls by purpose, and
 * the fixture turns each into a script line for the device under test. Steps mostly end on a
 * condition in the game instead of a fixed time. The last two tests stand apart and cover the
 * mouse and the help screen.
 */
#include "player/pad/key_controls.h"
#include "state/game_data.h"
#include "support/test_run.h"

namespace zel {
namespace {

enum class Device { pad, keyboard };

// Pairs a pad button with the key that does the same job, so one test body serves both devices.
struct Control {
    int padButton;
    const char* key;
};

constexpr Control submit{0, "Return"}, cancel{1, "C"}, action{2, "Space"}, melee{3, "F"}, start{6, "P"};
// The key name contains a space and is pasted into a script line, so it carries its own quotes.
constexpr Control leftShoulder{9, "Q"}, rightShoulder{10, "\"Left Shift\""};
constexpr Control up{11, "Up"}, down{12, "Down"}, left{13, "Left"}, right{14, "Right"};

// A stick direction and the key that replaces it. A key knows only down and up, so the value is
// always a full tilt.
struct Tilt {
    int axis;
    int value;
    const char* key;
};

constexpr Tilt north{1, -1, "W"}, west{0, -1, "A"}, east{0, 1, "D"}, lookRight{2, 1, "L"}, lookDown{3, 1, "K"};

/// Plays with one device alone.
class PlayingBy : public testing::TestWithParam<Device> {
protected:
    // The first argument is the script's own verb, such as press, down or up, and goes into the
    // line unchanged.
    void use(std::string_view how, Control control) {
        game.script(isPad() ? fmt::format("pad {} {}", how, control.padButton)
                            : fmt::format("key {} {}", how, control.key));
    }
    /// Leaves the cursor and the panels time to settle.
    void press(Control control) {
        use("press", control);
        game.wait(1);
    }
    // Keeps the control down until the game reports the condition, for actions that take a while.
    // The two frames at the end let the game notice the release before the next step.
    void holdUntil(Control control, std::string_view condition) {
        use("down", control);
        until(condition);
        use("up", control);
        game.frames(2);
    }
    void tiltUntil(Tilt tilt, std::string_view condition) {
        game.script(isPad() ? fmt::format("axis {} {}", tilt.axis, tilt.value) : fmt::format("key down {}", tilt.key));
        until(condition);
        game.script(isPad() ? fmt::format("axis {} 0", tilt.axis) : fmt::format("key up {}", tilt.key));
        game.frames(2);
    }
    // The 12 bounds the wait, so a condition that never comes true fails the test and does not
    // hang it.
    void until(std::string_view condition) { game.script(fmt::format("until 12 {}", condition)); }
    void expect(std::string_view condition) { game.script(fmt::format("expect {}", condition)); }
    // Reads the selected button without checking for an empty one, so call it only while something
    // has the focus.
    std::string focus() { return game.component<ButtonCursor>("XGameControls").selectedButton->name(); }

    void enterRangeArmed() {
        // The gear and ammunition have to be stored before the scene starts. The 24 rounds are
        // what later bullet counts go down from.
        game.script(R"(setting ArmorItems_0 string zero-buttons_Gun1-buttons_Gun2-buttons_Bomb1-
                       setting GUN1_TotalAmmo int 24
                       setting GUN2_TotalAmmo int 12
                       setting TotalBombs int 1)");
        GameDataScript::selectedMissionString = "Training_9";
        KeyControls::isHardwareKeysEnabled = true;
        game.start("gear_range");
        game.wait(2);
    }

    TestRun game;

private:
    static bool isPad() { return GetParam() == Device::pad; }
};

TEST_P(PlayingBy, GoesFromTheTitleThroughAMissionAndBack) {
    game.script("start");
    until("scene == MainScene");
    game.wait(10);
    press(submit);  // The first only takes the focus.
    expect("scene == MainScene");
    for (const std::string next : {"ChaptersScene", "MissionSelectScene"}) {
        // The start control moves on from each menu without a button being chosen first.
        press(start);
        until("scene == " + next);
        game.wait(5);
    }
    press(submit);
    press(start);
    until("scene == Training_1");
    // The mission opens with its help on screen and time stopped. It shows the pad picture, as
    // this run is played without touch.
    until("timescale == 0");
    expect("active GamePadImage == true");

    press(action);
    expect("scene == ControllerSetupMenu");
    for (const Control control : {submit, down, right, submit}) press(control);
    expect("scene == Training_1");
    press(submit);
    expect("active ControlsHelp == false");

    // The route is walked in legs that end at a position and not after a time. The last leg ends
    // when the result dialog opens.
    tiltUntil(north, "position MainPlayer z > 6");
    tiltUntil(west, "position MainPlayer x < -4");
    tiltUntil(north, "position MainPlayer z > 12");
    tiltUntil(east, "position MainPlayer x > 4");
    tiltUntil(north, "active RESULTDialog == true");
    // Finishing the first training mission must unlock the second in the stored settings.
    expect("setting MissionUnlocked_TrainingTraining_2 == 1");
    press(submit);
    until("scene == MissionSelectScene");
    game.wait(5);
    press(cancel);
    until("scene == ChaptersScene");
}

TEST_P(PlayingBy, CrouchesShootsStrikesAndLooks) {
    enterRangeArmed();
    press(cancel);
    expect("field MainPlayer RpgCharachterScript.isCrouching == true");
    // The same control toggles the crouch, so this press stands the player up again.
    press(cancel);

    use("down", rightShoulder);
    press(melee);
    // While the right shoulder is held, the melee control must not charge a strike.
    expect("field MainPlayer RpgCharachterScript.meleeCharge == 0");
    press(action);
    use("up", rightShoulder);
    // The action fires one round and letting go of the shoulder fires no second one, so 24 becomes
    // 23.
    expect("text gun1BulletsCount == 23");
    expect("field AI_Enemy_Near LifeScript.remainingLife < 500");

    use("down", action);
    tiltUntil(north, "field MainPlayer RpgCharachterScript.isEvading == true");
    use("up", action);
    // The strike only works at close range, so the player first walks up to the enemy.
    tiltUntil(north, "distance MainPlayer AI_Enemy_Near < 1.1");
    game.wait(1);
    press(melee);
    expect("static LifeScript.enemySleepingCount == 1");
    tiltUntil(lookRight, "field _GAME_STATE RpgCharacterControlScript.camOrbitalAngle > 90");
}

TEST_P(PlayingBy, PicksGearPlantsDefusesAndEntersTheSuit) {
    enterRangeArmed();
    EXPECT_EQ(focus(), "buttons_Armor0");
    press(up);
    press(left);  // It opens the row, and stays on the gun.
    EXPECT_EQ(focus(), "buttons_Gun1");
    // One step right goes from the first gun to the next, and submit then selects index 2.
    press(right);
    press(submit);
    expect("field MainPlayer GunSelectionScript.selectedGunIndex == 2");

    // The bomb appears 0.6 in front of the starting point, near enough for the defusal to be
    // offered without walking.
    game.script("spawn time_bomb 0 0 0.6");
    until("active BombDefusal == true");
    holdUntil(action, "field TimeBomb C4EBombScript.isStopped == true");

    use("down", leftShoulder);
    // With the left shoulder held, the look stick chooses gear.
    tiltUntil(lookDown, "field XGameControls HardControllerScript.selectedButton == buttons_Bomb1");
    use("up", leftShoulder);
    press(submit);
    // A short press must not begin the planting. Only holding the control, as in the next step,
    // puts the bomb down.
    expect("field buttons_Bomb1 PlaceBombButtonScript.isPlacingBomb == false");
    holdUntil(submit, "count PlacedBomb == 1");

    tiltUntil(west, "position MainPlayer x < -2.5");
    tiltUntil(north, "active ArmorUI == true");
    use("down", leftShoulder);
    press(action);
    // The label changes to EJECT once the player is inside the suit.
    expect("text ArmorUI/Button/Label == EJECT");
}

TEST_P(PlayingBy, PausesRestartsAndQuitsAfterAFailure) {
    enterRangeArmed();
    press(start);
    expect("timescale == 0");
    EXPECT_EQ(focus(), "buttons_play");
    press(start);
    expect("timescale == 1");
    // Closing the pause must return the cursor to the button it was on before.
    EXPECT_EQ(focus(), "buttons_Armor0");

    // The pause hides the very button that the cursor is on.
    for (const Control control : {up, up, submit}) press(control);
    expect("timescale == 0");
    press(down);
    EXPECT_EQ(focus(), "buttons_restart");
    press(submit);
    // The restart builds the scene anew, so the test waits for the cursor to settle and does not
    // read the focus at once.
    until("field XGameControls HardControllerScript.selectedButton == buttons_Armor0");

    // The bomb lies where the player starts, and he stays there until it fails the mission.
    game.script("spawn placed_bomb 0 0 0\nwait 30");
    until("active FAILEDDialog == true");
    press(cancel);
    until("scene == MissionSelectScene");
}

// The generator gives the runs readable names, Pad and Keyboard, in place of numbers.
INSTANTIATE_TEST_SUITE_P(Alone, PlayingBy, testing::Values(Device::pad, Device::keyboard),
                         [](const auto& each) { return each.param == Device::pad ? "Pad" : "Keyboard"; });

TEST(PlayingByKeys, TheMouseStillLooksAimsAndFires) {
    TestRun game;
    GameDataScript::selectedMissionString = "Training_9";
    KeyControls::isHardwareKeysEnabled = true;
    // A move of 0.1 turns the view by 12.8 while aiming with the right button, and by 51.2 when
    // dragging with the left, which gives 64. Releasing the right button fires, unless Space has
    // already fired during that aim, so the count goes 24, 23, 22. After P has paused the game,
    // the same drag must leave the angle at 64.
    game.script(R"(setting ArmorItems_0 string zero-buttons_Gun1-
        setting GUN1_TotalAmmo int 24
        start gear_range
        wait 2
        point 0.3 0.5
        key press 1
        mouse down right
        wait 0.5
        point 0.4 0.5
        frames 2
        expect field MainPlayer RpgCharachterScript.isManualAiming == true
        expect field _GAME_STATE RpgCharacterControlScript.camOrbitalAngle == 12.8
        mouse up right
        frames 2
        expect text gun1BulletsCount == 23
        mouse down right
        wait 0.5
        key press Space
        wait 0.5
        mouse up right
        frames 2
        expect text gun1BulletsCount == 22     # the key took the place of the release
        mouse down left
        frames 1
        point 0.5 0.5
        frames 2
        mouse up left
        expect field _GAME_STATE RpgCharacterControlScript.camOrbitalAngle == 64
        key press P
        mouse down right
        point 0.6 0.5
        frames 2
        expect field _GAME_STATE RpgCharacterControlScript.camOrbitalAngle == 64)");
}

TEST(ControlsHelp, HoldsTheGameOnlyWhileItIsOpen) {
    TestRun game;
    // Hardware keys have not been enabled here, so the help shows the touch picture. The screen
    // controls stay off until it closes.
    game.script(R"(start Training_1
                   expect active TouchImage == true
                   expect active GamePadImage == false
                   expect static GameDataScript.isScreenControlsOff == true
                   until 0.3 timescale == 0
                   key press Return
                   expect timescale == 1
                   expect static GameDataScript.isScreenControlsOff == false)");

    // The second visit closes the help by touch, and a second later time must still be running.
    scene::load("Training_1");
    game.script(R"(frames 2
                   tap buttonHelp_Close
                   wait 1
                   expect timescale == 1)");
}

}  // namespace
}  // namespace zel
