/*
 * Finds, frames and clicks the buttons that a cursor moves over. A direction from the stick, pad
 * or arrows goes to moveCursor, which each kind of cursor defines with the help of beginMove for
 * the pace and nextButton for the search. Then follow draws the cursor and its frame towards the
 * choice, a share of the way at a time. They share selectedButton, which must be set before follow
 * or takeDepthOfFocus is called. countDownHold has to run every frame, or the first move would
 * block all later ones.
 */
#include "player/pad/button_cursor.h"

#include "platform/screen.h"

namespace zel {
namespace {

constexpr float leastStep = 0.2f;  ///< A button must lie further than this in the direction of a move.
constexpr float focusCheckSeconds = 0.7f;
constexpr float frameMargin = 0.05f;

Vec2 vectorOf(Direction direction) {
    // Indexed by the value of the enum, so the rows must keep its order: any, left, right, down,
    // up.
    constexpr std::array<Vec2, 5> vectors{{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    return vectors[static_cast<int>(direction)];
}

// For a move to the right, an offset of (1.5, 0.3) lies 1.5 along the line and 0.3 beside it, so
// it passes a spacing of 0.4 but would fail one of 0.2.
bool liesTowards(Vec2 offset, Direction direction, float spacing) {
    const Vec2 way = vectorOf(direction);
    return direction == Direction::any ||
           (dot(offset, way) > leastStep && std::abs(dot(offset, Vec2{way.y, way.x})) < spacing);
}

bool isScrolledOutOfOpenList(const Object& button) {
    const Ref<ScrollArea> list = button.getAbove<ScrollArea>();
    const Ref<BoxCollider> hitArea = button.get<BoxCollider>();
    const Ref<Camera> camera = ui::cameraOf(button);
    if (!list || !list->isLive() || !camera || !hitArea || !hitArea->isEnabled()) return false;
    const Object& window = list->object();
    // A button with a pixel of its own inside the window is in view, so scrolling is not what
    // keeps it from being clicked.
    if (ui::pixelOf(button) && list->window().contains(window.toLocal(button.position()))) return false;

    // The button has no visible spot to test, so the middle of the list answers for it: the
    // topmost object there must belong to the list, or something covers it.
    const Vec2 middle = camera->worldToScreen(window.toWorld({list->center, 0}));
    const Ref<Object> onTop = Rect{Vec2{0}, Vec2(screen::size())}.contains(middle) ? ui::objectAt(middle) : nullptr;
    return onTop && onTop->isWithin(window);
}

/// In the button's units: what is drawn of it, or else its hit area.
Rect outlineOf(const Object& button) {
    if (const Ref<Panel> panel = button.get<Panel>()) return panel->bounds();
    const Ref<BoxCollider> box = button.get<BoxCollider>();
    return box ? Rect{box->center() - box->size() / 2.0f, box->center() + box->size() / 2.0f} : Rect{};
}

void fitFrame(Object& frame, const Object& button, float share) {
    const Rect outline = outlineOf(button);
    const Vec2 scale = button.scale();
    const Ref<Panel> shape = button.get<Panel>();
    const Vec3 offset = frame.localPosition();
    frame.setLocalPosition(lerp(offset, Vec3{outline.center() * scale, offset.z}, share));
    for (const Ref<Panel>& panel : frame.getAllBelow<Panel>()) {
        // With a share of 0.5, a panel 1 wide round a button 2 wide at scale 1 becomes 1.55 wide,
        // half way to 2 plus a margin of 0.05 on either side.
        panel->size = glm::mix(panel->size, outline.size() * scale + 2 * frameMargin, share);
        panel->cornerRadius = (shape ? shape->cornerRadius * scale.x : frameMargin) + frameMargin;
    }
}

}  // namespace

void ButtonCursor::describe(Type<ButtonCursor>& type) {
    type.field("buttonList", &ButtonCursor::buttonList);
    type.field("selectedButton", &ButtonCursor::selectedButton);
    type.field("frame", &ButtonCursor::frame).required();
    type.state("buttonHoldCount", &ButtonCursor::buttonHoldCount);
}

bool ButtonCursor::isClickable(const Ref<Object>& button) {
    const Ref<Button> item = button ? button->get<Button>() : nullptr;
    return item && item->isLive() && (item->isClickable() || isScrolledOutOfOpenList(*button));
}

bool ButtonCursor::click(const Ref<Object>& button, Receiver receiver) {
    // Being active is enough here, so a covered button is clicked too. Callers that mind must ask
    // isClickable first.
    if (!button || !button->isActive()) return false;
    const Ref<Button> item = button->get<Button>();
    button->send("Clicked", Ref<Entity>(item), receiver);
    if (item) item->playClickSound();
    return true;
}

Ref<Object> ButtonCursor::nearestButton(Direction direction, float spacing) const {
    // Stays the answer when nothing matches, so callers compare the result with the focus to see
    // that a search failed. Without a focus that answer is null.
    Ref<Object> nearest = selectedButton;
    float leastDistance = std::numeric_limits<float>::max();
    for (const Ref<Object>& button : buttonList) {
        if (!button || button == selectedButton) continue;
        // Measured from where the cursor is now, which may still be on its way to the focused
        // button.
        const Vec3 offset = offsetTo(*button);
        // At equal distance the earlier button in the list wins, since a later one must be
        // strictly nearer.
        if (length(offset) >= leastDistance || !liesTowards(offset, direction, spacing)) continue;
        if (!mayReach(*button, direction) || !isClickable(button)) continue;
        nearest = button;
        leastDistance = length(offset);
    }
    return nearest;
}

Ref<Object> ButtonCursor::nextButton(Direction direction) const {
    const Ref<Object> nearest = nearestButton(direction, narrowSpacing);
    // The fallback serves a cursor without a focus; with one, a failed search returns the focus
    // itself.
    return nearest || buttonList.empty() ? nearest : buttonList.front();
}

bool ButtonCursor::beginMove(int holdFrames) {
    if (buttonHoldCount > 0) return false;
    buttonHoldCount = holdFrames;
    return true;
}

void ButtonCursor::countDownHold() {
    if (buttonHoldCount > 0) --buttonHoldCount;
}

void ButtonCursor::moveByStick(float rightward, float upward) {
    // With both axes at full deflection the sideways move goes first, and the hold it starts turns
    // the other away.
    if (std::abs(rightward) >= 1) moveCursor(rightward > 0 ? Direction::right : Direction::left);
    if (std::abs(upward) >= 1) moveCursor(upward > 0 ? Direction::up : Direction::down);
}

void ButtonCursor::moveByPadAndArrows() {
    using enum Direction;
    for (const auto& [entry, direction] :
         {std::pair{"DPAD_LEFT", left}, {"DPAD_RIGHT", right}, {"DPAD_UP", up}, {"DPAD_DOWN", down}}) {
        if (input::isHeld(entry)) moveCursor(direction);
    }
    // An arrow pressed during a scan is meant as a binding.
    if (input::isScanning()) return;
    for (const auto& [key, direction] : {std::pair{KeyCode::LeftArrow, left},
                                         {KeyCode::RightArrow, right},
                                         {KeyCode::DownArrow, down},
                                         {KeyCode::UpArrow, up}}) {
        if (input::isKeyHeld(key)) return moveCursor(direction);
    }
}

void ButtonCursor::startFocusCheck() {
    after(focusCheckSeconds, [this] {
        if (hasFocus() && !isClickable(selectedButton)) moveCursor(Direction::any);
    });
}

Vec3 ButtonCursor::offsetTo(const Object& button) const {
    return glm::inverse(object().rotation()) * (button.position() - position());
}

void ButtonCursor::takeDepthOfFocus() {
    // Moves along the forward axis alone, which leaves follow just the distance across the screen
    // to close.
    object().setPosition(position() + object().forward() * offsetTo(*selectedButton).z);
}

void ButtonCursor::follow(float share) {
    // Called each frame with 0.8, this leaves a fifth of the distance after one frame and a
    // twenty-fifth after two.
    object().setPosition(lerp(position(), selectedButton->position(), share));
    fitFrame(*frame, *selectedButton, share);
}

void ButtonCursor::showFrame(bool on) {
    frame->setActive(on);
}

}  // namespace zel
