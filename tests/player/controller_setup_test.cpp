/*
 * Plays the controller setup scene through script lines and checks the bindings that come of it,
 * both live and after saving to the user folder. A remap goes by a fixed order: tap RemapButton to
 * enter the mode, tap a control to start a scan, give an input, and tap RemapButton again, which
 * leaves the mode and saves. Other tests cover the picture of the pad, the raw input tab, the
 * cursor's paths and a bad file.
 */
#include "platform/files.h"
#include "platform/input.h"
#include "player/pad/key_controls.h"
#include "support/test_run.h"

namespace zel {
namespace {

TEST(ControllerSetup, RemappedControlsHoldInTheNextRun) {
    const playtest::TemporaryFolder folder;
    // The run is a temporary and ends with this statement, before the second one starts, so what
    // the second knows comes from the folder. Scripts count axes from 0 and the dialog from 1:
    // axis 5 pushed to 1 is answered with +6th, and axis 3 with 4th.
    TestRun({.userFolder = folder.path()}).script(R"(
        start ControllerSetupMenu
        tap RemapButton
        tap button_B
        frames 2
        pad press 7
        expect text RemapDialog/Answer == JoystickButton7
        wait 1
        tap button_RB
        frames 2
        axis 5 1
        until 1 text RemapDialog/Answer == +6th
        axis 5 0
        wait 1
        tap button_AL_V
        frames 2
        axis 3 1
        until 1 text RemapDialog/Answer == 4th
        axis 3 0
        wait 1
        tap KeyboardTab
        tap Aim
        expect text Aim/Key/Name == ...
        key press U
        expect text Aim/Key/Name == U
        tap RemapButton)");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Controller_0/input_config.xml"));

    // Old inputs are tried as well as new ones: pad button 1 must no longer crouch, and a second
    // of axis 1 must leave the player at z 0, before button 7 and axis 3 are seen to work in their
    // place.
    TestRun({.userFolder = folder.path()}).script(R"(
        set static KeyControls.isHardwareKeysEnabled true
        start gear_range
        wait 2
        pad press 1
        expect field MainPlayer RpgCharachterScript.isCrouching == false
        pad press 7
        expect field MainPlayer RpgCharachterScript.isCrouching == true
        axis 5 1
        until 0.1 static HardControllerScript.isKeyForShooting == true
        axis 5 0
        until 0.1 static HardControllerScript.isKeyForShooting == false
        key down U
        until 0.1 static HardControllerScript.isKeyForShooting == true
        key up U
        axis 1 -1
        wait 1
        expect position MainPlayer z == 0
        axis 3 -1
        until 3 position MainPlayer z > 1)");
}

TEST(ControllerSetup, MirrorsThePadAndShowsItsRawInputs) {
    TestRun game;
    game.start("ControllerSetupMenu");
    const float leftY = game.object("LeftStick").position().y;
    const float rightY = game.object("RightStick").position().y;
    // Pushing a stick up gives a negative value, so the pictures move against the sign: axis 1 at
    // -1 raises the left one by 0.15 and axis 3 at 1 lowers the right one by as much.
    game.script("pad down 3\naxis 1 -1\naxis 3 1\naxis 2 -0.01\nframes 1");
    EXPECT_EQ(game.object("button_Y").localScale(), Vec3(0.8f, 0.8f, 1));
    EXPECT_NEAR(game.object("LeftStick").position().y - leftY, 0.15f, 1e-3f);
    EXPECT_NEAR(game.object("RightStick").position().y - rightY, -0.15f, 1e-3f);
    // The rows for axes count from 1 and those for buttons from 0, so axis 2 is found under
    // Axes/3. Its tiny -0.01 still has to show as negative.
    game.script(R"(tap RawTab
                   expect text Axes/3/Value == negative
                   expect text Axes/4/Value == positive
                   expect text Axes/28/Value == ""
                   expect text Buttons/3/Value == pressed)");
}

TEST(ControllerSetup, AScanIgnoresKeysTimesOutAndClears) {
    TestRun game;
    game.script(R"(start ControllerSetupMenu
                   tap RemapButton
                   tap button_Y
                   frames 2
                   key press T
                   expect text RemapDialog/Answer == "Press a new key..."
                   until 6 text RemapDialog/Answer == "Scan timeout")");
    EXPECT_EQ(input::findEntry("Gamepad", "YB")->positive, input::joystickButton(3));
    // Backspace is the exception among keys during a pad scan: it clears the binding, where T was
    // ignored.
    game.script("wait 1\ntap button_Y\nframes 2\nkey press Backspace");
    EXPECT_EQ(input::findEntry("Gamepad", "YB")->positive, KeyCode::None);

    // A key scan passes over the GUI key and the pad button and goes on waiting; Escape ends it
    // with the old LeftShift still bound.
    game.script(R"(tap KeyboardTab
                   tap Aim
                   key press "Left GUI"
                   pad press 5
                   expect text Aim/Key/Name == ...
                   key press Escape
                   expect text Aim/Key/Name == LeftShift
                   tap DoneButton
                   expect scene == MainScene)");

    // It was left in remap mode, and so it opens again: the first press leaves it and saves.
    const std::filesystem::path saved = files::userFolder() / "Controller_0/input_config.xml";
    // With the old file gone, finding one at the end proves that leaving remap mode wrote it.
    std::filesystem::remove(saved);
    scene::load("ControllerSetupMenu");
    game.script(R"(frames 2
                   expect static XControlSetup.isRemapMode == true
                   tap RemapButton
                   expect static XControlSetup.isRemapMode == false
                   expect text RemapButton/Label == Remap)");
    EXPECT_TRUE(std::filesystem::exists(saved));
}

TEST(ControllerSetup, TheCursorReachesEveryControl) {
    TestRun game;
    game.script("start ControllerSetupMenu\ntap RemapButton\npad press 0");
    KeyControls& cursor = game.component<KeyControls>("KeyCursor");
    for (const char* tab : {"GamepadTab", "KeyboardTab"}) {
        game.script(fmt::format("tap {}", tab));
        std::vector<Ref<Object>> reached{game.object(tab)};
        // The list grows while it is walked: each control newly reached is itself tried with all
        // four arrows, until nothing new turns up. The walk goes by index because push_back may
        // move the elements.
        for (std::size_t from = 0; from < reached.size(); ++from) {
            for (const char* arrow : {"Left", "Right", "Up", "Down"}) {
                cursor.selectedButton = reached[from];
                game.script(fmt::format("wait 0.5\nkey press {}", arrow));
                if (std::ranges::count(reached, cursor.selectedButton) == 0) reached.push_back(cursor.selectedButton);
            }
        }
        for (const Ref<Object>& button : cursor.buttonList) {
            // This works both ways: an active button that no arrow leads to fails, and so does a
            // hidden one that the cursor can land on.
            EXPECT_EQ(std::ranges::count(reached, button), button->isActive() ? 1 : 0) << button->path();
        }
    }
}

TEST(ControllerSetup, AFileWithAnAxisOutOfRangeChangesNothing) {
    TestRun game;
    std::filesystem::create_directories(files::userFolder() / "Controller_0");
    ASSERT_TRUE(files::replace(files::userFolder() / "Controller_0/input_config.xml", R"(
        <Input playerOneDefault="Gamepad"><InputConfiguration name="Gamepad">
          <AxisConfiguration name="Vertical"><axis>10</axis></AxisConfiguration>
        </InputConfiguration></Input>)"));
    game.script("start ControllerSetupMenu\nexpect log \"out of range\" == 1");
    // The bad axis must not be taken over or clamped to the nearest valid one; Vertical keeps its
    // 1.
    EXPECT_EQ(input::findEntry("Gamepad", "Vertical")->axis, 1);
}

}  // namespace
}  // namespace zel
