/*
 * Finds what lies under a pixel and carries fingers, keys and the wheel to it. A finger that comes
 * down on a button or scroll area gets a grip, which receives its moves until it lifts, wherever
 * it goes. A grip starts as a possible click and becomes a drag once the finger has moved far
 * enough along the area. Keys have grips of their own, one per key.
 */
#include "platform/ui/pointers.h"

#include "platform/input/input_manager.h"
#include "platform/touch/touch_system.h"

namespace zel {
namespace {

constexpr float dragThreshold = 0.1f;  ///< In a scroll area's units; a finger that moves less still clicks.
constexpr float wheelStep = 0.5f;

bool isInWindow(const ScrollArea& area, Vec2 pixel) {
    const std::optional<Vec2> point = pointOnPlane(area.object(), pixel);
    return point && area.window().contains(*point);
}

// Tests the pixel on the plane through the box's centre, against its width and height only, and
// drops hits outside the clipping scroll area. The stacking is taken at the box's centre, not at
// the point hit.
std::optional<Stacking> hitOn(const Button& button, Vec2 pixel) {
    const Object& object = button.object();
    const Ref<BoxCollider> box = object.get<BoxCollider>();
    if (!box || !box->isEnabled()) return std::nullopt;

    const Vec2 middle = box->center();
    const Vec2 half = glm::abs(Vec2(box->size())) / 2.0f;
    const std::optional<Vec2> point = pointOnPlane(object, pixel, box->center().z);
    if (!point || !Rect{middle - half, middle + half}.contains(*point)) return std::nullopt;
    const ScrollArea* clipper = runSystem<Stage>().clipperOf(object);
    if (clipper && !isInWindow(*clipper, pixel)) return std::nullopt;
    return Stacking(*ui::cameraOf(object), object, object.toWorld(box->center()));
}

}  // namespace

PointerTarget PointerTarget::at(Vec2 pixel) {
    const Stage& stage = runSystem<Stage>();
    PointerTarget target;
    std::optional<Stacking> nearest;
    for (Button* button : stage.buttons) {
        const std::optional<Stacking> hit = hitOn(*button, pixel);
        // An empty optional compares below any stacking, so a miss is passed over even before the
        // first hit; on a tie the earlier button stays.
        if (hit <= nearest) continue;
        nearest = hit;
        target.button = button;
    }
    for (ScrollArea* area : stage.scrollAreas) {
        if (!isInWindow(*area, pixel)) continue;
        // The winning button lies in this area, so both are returned: the finger can click the one
        // or drag the other. Any other area must be strictly nearer than the best so far, and then
        // hides the button.
        if (target.button && stage.clipperOf(target.button->object()) == area) return {target.button, area};
        const Stacking window(*ui::cameraOf(area->object()), area->object(), area->position());
        if (window <= nearest) continue;
        nearest = window;
        target = {nullptr, area};
    }
    return target;
}

Ref<Object> ui::objectAt(Vec2 pixel) {
    const PointerTarget target = PointerTarget::at(pixel);
    if (target.button) return target.button->object();
    if (target.area) return target.area->object();
    const Ref<TouchWidget> widget = runSystem<TouchSystem>().widgetAt(pixel);
    return widget ? &widget->object() : nullptr;
}

Ref<Object> ui::heldBy(std::int64_t finger) {
    const PointerTarget target = runSystem<Pointers>().heldBy(finger);
    if (target.button) return target.button->object();
    if (target.area) return target.area->object();
    const Ref<TouchWidget> widget = runSystem<TouchSystem>().widgetHeldBy(finger);
    return widget ? &widget->object() : nullptr;
}

void Pointers::onFrameBegin() {
    const Devices& devices = runSystem<Devices>();
    runSystem<Stage>().forgetDrawnScales();
    // Start, move and end may all happen in one frame, so a quick tap still presses and releases.
    for (const Finger& finger : devices.fingers) {
        if (finger.began) begin(finger);
        const auto grip = std::ranges::find(grips, finger.id, &Grip::finger);
        if (grip == grips.end()) continue;
        move(*grip, finger);
        if (!finger.ended) continue;
        end(*grip, finger);
        grips.erase(grip);
    }
    // Releasing first leaves the grips taken just below untouched until the next frame, so a key's
    // press lasts at least that long.
    releaseByKeys();
    pressByKeys();
    turnWheel(devices);
}

bool Pointers::holds(std::int64_t finger) const {
    return std::ranges::find(grips, finger, &Grip::finger) != grips.end();
}

PointerTarget Pointers::heldBy(std::int64_t finger) const {
    const auto grip = std::ranges::find(grips, finger, &Grip::finger);
    return grip == grips.end() ? PointerTarget{} : grip->target;
}

void Pointers::begin(const Finger& finger) {
    PointerTarget target = PointerTarget::at(finger.start);
    if (!target.button && !target.area) return;
    // A second finger on the same thing is swallowed, and does nothing.
    if (target.button && target.button->isPressed()) target.button.reset();
    if (target.area && target.area->held) target.area.reset();

    // The grip is kept even when both targets were reset, so holds still reports the finger as
    // taken.
    grips.push_back({finger.id, target});
    if (target.area) target.area->held = true;
    if (target.button) target.button->press();
}

void Pointers::move(Grip& grip, const Finger& finger) {
    const Ref<ScrollArea>& area = grip.target.area;
    if (!area || !area->isLive()) return;
    // Until the drag starts, distance counts from where the finger came down, so slow movement
    // adds up: 0.06 and then 0.05 makes 0.11, which passes the threshold and scrolls by all of it.
    const Vec2 from = grip.isDragging ? finger.position - finger.moved : finger.start;
    const float distance = area->along(finger.position) - area->along(from);
    // Dragging by 0 stops any coasting under a resting finger.
    if (!grip.isDragging && std::abs(distance) < dragThreshold) return area->drag(0);

    grip.isDragging = true;
    // The frame in which the finger lifts says nothing of its speed.
    if (!finger.ended || distance != 0) area->drag(distance);
    // Emptying the grip's button keeps end from releasing it a second time.
    if (const Ref<Button> button = std::exchange(grip.target.button, nullptr)) button->release(false);
}

// Clearing held lets the area coast. The button is clicked only if it is still the nearest one
// where the finger lifts.
void Pointers::end(const Grip& grip, const Finger& finger) {
    if (grip.target.area) grip.target.area->held = false;
    if (grip.target.button)
        grip.target.button->release(PointerTarget::at(finger.position).button == grip.target.button);
}

void Pointers::pressByKeys() {
    if (input::isScanning()) return;
    const std::vector<Button*>& live = runSystem<Stage>().buttons;
    // A press could change the Stage's list, so candidates are copied out first and checked again
    // just before each press. When two buttons share a key, the first clickable one takes it.
    std::vector<Ref<Button>> wanted;
    for (Button* button : live) {
        if (input::wasKeyPressed(button->key.code) && !button->isPressed()) wanted.emplace_back(button);
    }
    for (const Ref<Button>& button : wanted) {
        const bool isTaken = std::ranges::find(keyGrips, button->key.code, &KeyGrip::key) != keyGrips.end();
        if (isTaken || !button->isClickable()) continue;
        keyGrips.push_back({button->key.code, button});
        button->press();
    }
}

void Pointers::releaseByKeys() {
    // Emptying the list first lets grips still held be pushed back while the old ones are walked.
    for (const KeyGrip& grip : std::exchange(keyGrips, {})) {
        if (input::isKeyHeld(grip.key)) {
            keyGrips.push_back(grip);
        } else if (grip.button) {
            grip.button->release(!runSystem<InputManager>().isClaimed(grip.key) && grip.button->isClickable());
        }
    }
}

void Pointers::turnWheel(const Devices& devices) {
    if (devices.wheel == 0) return;
    // Calls slide, not drag, so the wheel sets no coasting; a wheel of 2 asks for a move of -1
    // unit, towards the start.
    if (const Ref<ScrollArea> area = PointerTarget::at(devices.mouse).area) area->slide(-devices.wheel * wheelStep);
}

}  // namespace zel
