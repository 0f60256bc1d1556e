/*
 * Builds a small scene of buttons, feeds the cursor scripted pad, axis and key input, and checks
 * which button holds the focus and what reached the click log. A test loads the scene first, then
 * runs a line, lets time pass and reads the selected button's name. The focus carries over from
 * step to step, so the expectations in a test depend on their order.
 */
#include "player/pad/key_controls.h"
#include "support/click_log.h"
#include "support/test_run.h"

namespace zel {
namespace {

class KeyCursor : public testing::Test {
protected:
    // A, B and C form a column at x 0, two units apart, with BackButton to the right between the
    // heights of A and B. The dialog starts inactive and lies in front of B. The list shows a
    // window 1 unit high, and Far sits 4 units below Near, outside it. B has no ClickLog, so a
    // click on it would not be counted.
    void load() {
        game.load(R"(
objects:
  - name: Main Camera
    children:
      - prefab: hud_camera
        children:
          - {prefab: icon_button, id: A, name: A, at: [0, 2], ClickLog: {}}
          - {prefab: icon_button, id: B, name: B, at: [0, 0]}
          - {prefab: icon_button, id: C, name: C, at: [0, -2]}
          - {prefab: icon_button, id: back, name: BackButton, at: [2, 1], ClickLog: {}}
          - {prefab: dialog, id: dialog, name: UpgradeDialog, at: [0, 0, -1], active: false,
             children: [{prefab: icon_button, name: CancelButton, at: [0, 0, -0.1], ClickLog: {}}]}
          - name: List
            at: [-4, 0]
            ScrollArea: {content: "@./Content", size: [1, 1], contentLength: 5}
            children:
              - name: Content
                children: [{prefab: icon_button, id: near, name: Near}, {prefab: icon_button, id: far, name: Far, at: [0, -4]}]
          - {prefab: key_cursor, buttons: ["@A", "@B", "@C", "@back", "@dialog/CancelButton", "@near", "@far"]}
)");
    }
    std::string focus() {
        const Ref<Object>& button = game.component<KeyControls>("KeyCursor").selectedButton;
        return button ? button->name() : "none";
    }
    std::string after(std::string_view line) {
        game.script(line);
        // This adds 1.2 seconds to whatever the line itself waits, so after("wait 3") reads the
        // focus at about 4.2 seconds.
        game.wait(1.2f);
        return focus();
    }

    TestRun game{ClickLog::addTo};
};

TEST_F(KeyCursor, TakesTheFocusWithoutPressingAndRepeatsEveryTenFrames) {
    load();
    EXPECT_EQ(after("wait 5"), "none");
    EXPECT_EQ(after("pad press 0"), "A");
    EXPECT_TRUE(KeyControls::isHardwareKeysEnabled);
    // The button stays down: ten frames show one step, from A to B, and the eleventh brings the
    // repeat to C.
    game.script("expect log clicked == 0\npad down 12\nframes 10");
    EXPECT_EQ(focus(), "B");
    game.frame();
    EXPECT_EQ(focus(), "C");
}

TEST_F(KeyCursor, WidensItsSearchNeverWrapsAndReachesWhatIsScrolledAway) {
    KeyControls::isHardwareKeysEnabled = true;
    load();
    EXPECT_EQ(after("wait 3"), "none");
    // With hardware keys enabled beforehand the cursor takes the focus unasked, somewhere between
    // 4.2 and 5.6 seconds after the load.
    EXPECT_EQ(after("wait 0.2"), "A");
    EXPECT_EQ(after("key press Up"), "A");
    EXPECT_EQ(after("key press Right"), "BackButton");
    // A tilt of 0.8 is too weak to move the focus, while a full tilt does.
    EXPECT_EQ(after("axis 0 -0.8"), "BackButton");
    EXPECT_EQ(after("axis 0 -1"), "Near");
    // The axis must go back to rest first, or its held tilt would compete with the Down key.
    EXPECT_EQ(after("axis 0 0\nwait 1\nkey press Down"), "Far");
}

TEST_F(KeyCursor, PressesNothingCoveredAndOutlivesItsHiddenButton) {
    load();
    after("pad press 0");
    game.object("UpgradeDialog").setActive(true);
    EXPECT_THROW(game.script("pad press 0"), playtest::LineFailed) << "the dialog covers A";
    game.wait(1.2f);
    EXPECT_EQ(focus(), "CancelButton");
    game.script(
        "expect log clicked == 0\npad press 4\nexpect log \"clicked CancelButton\" == 1\nexpect log clicked == 1");

    game.object("UpgradeDialog").setActive(false);
    // Hiding the dialog takes away the focused button. B has the same x and y as CancelButton, and
    // the focus lands there.
    EXPECT_EQ(after("wait 0"), "B");
    game.script("pad press 1\nexpect log \"clicked BackButton\" == 1");
}

}  // namespace
}  // namespace zel
