/*
 * Drives a small HUD through scripted touches, mouse, keys and wheel, and checks which buttons
 * hear what. A Witness sits beside a button and writes down the calls it gets; a test runs a
 * script, then takes that record and compares it. The HUD holds a central button with a key, an
 * anchored corner, a scrolling list of two buttons, and a closed dialog whose blocker lies nearer
 * the camera. The expected positions follow from a view 9.6 units wide on a screen of 1280 by 720.
 */
#include "platform/screen.h"
#include "platform/ui.h"
#include "support/test_run.h"

namespace zel {
namespace {

/// Notes what its button raises.
class Witness final : public ButtonHandler {
public:
    static void describe(Type<Witness>& type) { type.inherit<ButtonHandler>(); }

    std::string heard;
    // Both hooks start as empty lambdas, since calling a std::function that holds nothing throws.
    std::function<void()> onClick = [] {};
    std::function<void()> eachFrame = [] {};

    void Clicked() override {
        // Noted before the hook runs, so the click is on record even when the hook closes the
        // dialog or loads a scene.
        heard += "click ";
        onClick();
    }

private:
    void ButtonDown() override { heard += "down "; }
    void ButtonReleased() override { heard += "up "; }
    void onFrame() override { eachFrame(); }
};

class Buttons : public testing::Test {
protected:
    Buttons() {
        game.load(R"(
objects:
  - prefab: hud_camera
    children:
      - {prefab: icon_button, name: Centre, key: P, Witness: {}}
      - {name: Corner, Anchor: {to: topRight, offset: [-1, -1]}}
      - name: List
        at: [-3, 0]
        ScrollArea: {content: "@./Content", size: [2, 2], contentLength: 6}
        children:
          - name: Content
            children:
              - {prefab: icon_button, name: First, Witness: {}}
              - {prefab: icon_button, name: Second, at: [0, -2], Witness: {}}
      - name: Dialog
        at: [0, 0, -2]
        active: false
        children:
          - {prefab: blocker}
          - {prefab: icon_button, name: Close, at: [2, 0], Witness: {}}
)");
        game.frame();
    }

    Witness& witness(std::string_view name) { return game.component<Witness>(name); }
    // Hands over the record and empties it, so the next check sees just what came after this one.
    std::string heard(std::string_view name) { return std::exchange(witness(name).heard, ""); }
    bool isClickable(std::string_view name) { return game.component<Button>(name).isClickable(); }

    // Witness is registered as the run is built, before the constructor's body loads a scene that
    // names it.
    TestRun game{[](Registry& types) { types.add<Witness>("Witness"); }};
};

TEST_F(Buttons, RaiseDownReleaseClickEvenWhilePaused) {
    time::setScale(0);
    for (const char* press : {"tap Centre", "key press P", "point 0.5 0.5\nmouse press left"}) {
        game.script(press);
        EXPECT_EQ(heard("Centre"), "down up click ") << press;
    }
    // The finger lifts a fifth of the screen away from where it went down, so the button is
    // released but not clicked.
    game.script("touch 1 down 0.5 0.5\nframes 1\ntouch 1 up 0.7 0.5\nframes 1");
    EXPECT_EQ(heard("Centre"), "down up ");
    // Sending the message calls the handler directly, with no press around it.
    game.script("send Centre Clicked");
    EXPECT_EQ(heard("Centre"), "click ");
}

TEST_F(Buttons, TheNearestSwallowsAndAHandlerMayCloseItsDialog) {
    game.object("Dialog").setActive(true);
    // The dialog's blocker at z -2 covers the button at z 0. It stops the button's key as well as
    // the pointer, and the wheel over the list.
    EXPECT_FALSE(isClickable("Centre"));
    game.script(R"(
        point 0.5 0.5
        mouse press left
        key press P
        point 0.19 0.5
        wheel -1
        frames 1
        expect field List ScrollArea.value == 0)");
    EXPECT_EQ(heard("Centre"), "");

    // The handler switches off its own button's parent in the middle of the click; the tap on
    // Centre then shows that the blocker went with it.
    witness("Close").onClick = [&] { game.object("Dialog").setActive(false); };
    game.script("tap Close\ntap Centre");
    EXPECT_EQ(heard("Close"), "down up click ");
    EXPECT_EQ(heard("Centre"), "down up click ");
}

TEST_F(Buttons, HitAreasSwitchAndFollowScaleAndTheCamerasRange) {
    Object& centre = game.object("Centre");
    centre.setLocalScale({4, 1, 1});
    // 150 pixels are 150 / 1280 * 9.6 = 1.125 units from the middle, a point the button covers
    // when stretched fourfold.
    EXPECT_EQ(ui::objectAt({640 + 150, 360}).get(), &centre);
    centre.setLocalScale(Vec3{0});
    EXPECT_FALSE(isClickable("Centre"));
    centre.setLocalScale(Vec3{1});
    // At z -6 the button is outside the range the camera draws, and at -4 it is back inside.
    centre.setLocalPosition({0, 0, -6});
    EXPECT_FALSE(ui::objectAt({640, 360}));
    centre.setLocalPosition({0, 0, -4});
    EXPECT_TRUE(isClickable("Centre"));
    centre.get<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(isClickable("Centre"));
}

TEST_F(Buttons, NoClickComesWhileALoadIsPending) {
    int clicks = 0;
    // Both fingers lift in the same frame. The first click asks for a load, and the second must
    // not arrive while that waits.
    witness("Centre").onClick = witness("First").onClick = [&] {
        ++clicks;
        scene::load("touch_hud");
    };
    game.script(
        "touch 1 down 0.5 0.5\ntouch 2 down 0.19 0.5\nframes 1\ntouch 1 up 0.5 0.5\ntouch 2 up 0.19 0.5\nframes 1");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, AKeyThatTheGameAnswersAsAnEntryDoesNotClickToo) {
    // The answer is ignored: asking for the entry is enough to claim the key press for the game,
    // leaving the button without its click.
    witness("Centre").eachFrame = [] { input::wasPressed("START"); };
    game.script("key press P");
    EXPECT_EQ(heard("Centre"), "down up ");
    witness("Centre").eachFrame = [] {};
    game.script("key press P");
    EXPECT_EQ(heard("Centre"), "down up click ");
}

TEST_F(Buttons, AScrollAreaClipsHitsAndADragCancelsTheClick) {
    // The area reaches from -1 to 1 and Second lies at -2, so it is clipped until the list
    // scrolls.
    EXPECT_FALSE(isClickable("Second"));
    // The drag covers (0.5 - 0.12963) * 5.4 = 2 units. Content of length 6 in an area of 2 can
    // travel 4, hence the value 0.5, which brings Second to the middle. The large wheel turn stops
    // at 1.
    game.script(R"(
        touch 1 down 0.19 0.5
        frames 1
        touch 1 move 0.19 0.12963
        frames 2
        touch 1 up 0.19 0.12963
        frames 10
        expect field List ScrollArea.value == 0.5
        tap Second
        point 0.19 0.5
        wheel -50
        frames 1
        expect field List ScrollArea.value == 1)");
    EXPECT_EQ(heard("First"), "down up ");
    EXPECT_EQ(heard("Second"), "down up click ");

    // Content shorter than the area has nowhere to scroll, so it returns to its start even from
    // the far end.
    game.component<ScrollArea>("List").setContentLength(-0.13f);
    EXPECT_EQ(game.object("Content").localPosition(), Vec3{0});
}

TEST_F(Buttons, AnchorsFollowTheScreensEdges) {
    // Half the view is 4.8 by 2.7 units, less the offset of 1. At 800 by 600 the width stays 9.6
    // and the height grows to 7.2, which gives 3.6 - 1 = 2.6.
    EXPECT_NEAR(distance(game.object("Corner").localPosition(), {3.8f, 1.7f, 0}), 0, 1e-4);
    screen::setSize({800, 600});
    game.frame();
    EXPECT_NEAR(distance(game.object("Corner").localPosition(), {3.8f, 2.6f, 0}), 0, 1e-4);
}

}  // namespace
}  // namespace zel
