/*
 * Gives each new finger to at most one widget, then has the widgets read their fingers and keys.
 * Handing out comes first, so a press shows in the frame in which it begins. Zones ask for the
 * mouse while they are read, and the mouse mode is switched afterwards, only if the wish has
 * changed.
 */
#include "platform/touch/touch_system.h"

#include <SDL.h>

#include "platform/input/devices.h"
#include "platform/ui/pointers.h"

namespace zel {

Ref<TouchWidget> TouchSystem::widgetAt(Vec2 pixel) const {
    for (const auto& controller : controllers) {
        if (!controller || !controller->isListening()) continue;
        for (const auto& widget : controller->widgetsByPriority()) {
            if (widget->isLive() && widget->wantsFinger() && widget->covers(pixel)) return widget;
        }
    }
    return {};
}

Ref<TouchWidget> TouchSystem::widgetHeldBy(std::int64_t finger) const {
    for (const auto& controller : controllers) {
        if (!controller) continue;
        for (const auto& widget : controller->widgetsByPriority()) {
            if (std::ranges::count(widget->fingers, finger) > 0) return widget;
        }
    }
    return {};
}

void TouchSystem::onFrameBegin() {
    std::erase_if(controllers, [](const auto& controller) { return !controller; });
    for (const Finger& finger : runSystem<Devices>().fingers) {
        if (!finger.began || runSystem<Pointers>().holds(finger.id)) continue;
        // Taken at once, so a second finger of the same frame passes over a stick that has just
        // got its one.
        if (const auto widget = widgetAt(finger.start)) widget->fingers.push_back(finger.id);
    }

    wantsMouse = false;
    for (const auto& controller : controllers) {
        for (const auto& widget : controller->widgetsByPriority()) {
            widget->read(controller->isListening() && widget->isLive());
        }
    }
    // The exchange comes before the test for video, so holdsMouse keeps up even without it.
    if (wantsMouse != std::exchange(holdsMouse, wantsMouse) && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetRelativeMouseMode(wantsMouse ? SDL_TRUE : SDL_FALSE);
    }
}

void TouchSystem::onFrameEnd() {
    for (const auto& controller : controllers) {
        if (controller) controller->updateLooks();
    }
}

}  // namespace zel
