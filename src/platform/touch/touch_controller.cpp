/*
 * Fades a set of sticks and zones and lets go of their fingers as one. Showing and hiding only set
 * a goal and a duration; updateLooks, which the touch system calls at the end of a frame, moves
 * the opacity towards it. Hiding releases the widgets at once, without waiting for the fade.
 */
#include "platform/touch/touch_system.h"
#include "platform/ui.h"

namespace zel {
namespace {

template <class Widget>
Widget& widgetNumber(const std::vector<Ref<Widget>>& widgets, int index, std::string_view kind) {
    if (index < 0 || index >= std::ssize(widgets)) throw Fault(fmt::format("there is no touch {} {}", kind, index));
    return *widgets[index];
}

}  // namespace

void TouchController::describe(Type<TouchController>& type) {
    type.field("sticks", &TouchController::sticks);
    type.field("zones", &TouchController::zones);
    type.state("shown", &TouchController::shown);
}

TouchStick& TouchController::stick(int index) const {
    return widgetNumber(sticks, index, "stick");
}

TouchZone& TouchController::zone(int index) const {
    return widgetNumber(zones, index, "zone");
}

void TouchController::show(float seconds) {
    shown = true;
    fadeSeconds = seconds;
}

void TouchController::hide(float seconds) {
    shown = false;
    fadeSeconds = seconds;
    releaseAll();
}

void TouchController::onCreate() {
    runSystem<TouchSystem>().add(*this);
}

void TouchController::onDisable() {
    releaseAll();
}

void TouchController::releaseAll() {
    for (const auto& widget : widgetsByPriority()) widget->release();
}

std::vector<Ref<TouchWidget>> TouchController::widgetsByPriority() const {
    std::vector<Ref<TouchWidget>> widgets(sticks.begin(), sticks.end());
    widgets.insert(widgets.end(), zones.rbegin(), zones.rend());
    // Unset references go here, so that callers can follow each one unchecked.
    std::erase_if(widgets, [](const auto& widget) { return !widget; });
    return widgets;
}

void TouchController::updateLooks() {
    // A duration of zero or less gives a step of 1, the whole way in one frame. Over 0.5 s, a
    // frame of 0.02 s moves it by 0.04.
    opacity = moveTowards(opacity, shown ? 1 : 0, fadeSeconds > 0 ? time::frameSeconds / fadeSeconds : 1);
    for (const auto& widget : widgetsByPriority()) {
        const float own = widget->isShown() && object().isActive() ? opacity : 0;
        // The flats below are visited only when the value changes.
        if (own == std::exchange(widget->opacity, own)) continue;
        for (const auto& flat : widget->object().getAllBelow<Flat>()) flat->opacity = own;
    }
}

}  // namespace zel
