/*
 * Calls message handlers and platform callbacks on the components of active objects. `send` and
 * `broadcast` both rest on `deliver`, which looks the message up in each component's type and runs
 * the handler through `contain`. Its result tells them whether to log a missing receiver.
 */
#include "platform/log.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace zel {

void Object::send(std::string_view message, const Argument& argument, Receiver receiver) {
    if (!active) return;
    if (!deliver(message, argument) && receiver == Receiver::required) {
        log::error("Message {} has no receiver on {}", message, path());
    }
}

void Object::broadcast(std::string_view message, const Argument& argument, Receiver receiver) {
    if (!active) return;
    std::vector<Object*> snapshot;
    visit([&](Object& node) {
        if (node.active) snapshot.push_back(&node);
    });
    bool isHandled = false;
    // Handlers run after the walk, since `visit` forbids changes to the hierarchy. Activity is
    // tested again because an earlier handler may have switched this node off.
    for (Object* node : snapshot) isHandled |= node->active && node->deliver(message, argument);
    if (!isHandled && receiver == Receiver::required) log::error("Message {} has no receiver on {}", message, path());
}

// These loops go by index, up to the count at their start: a handler may add components.

bool Object::deliver(std::string_view message, const Argument& argument) {
    bool isHandled = false;
    for (std::size_t index = 0, count = attached.size(); index < count; ++index) {
        // This refers to the component and not to its slot, so it stays valid when a handler adds
        // components and the vector grows.
        Component& component = *attached[index];
        const auto handler = component.info->handlers.find(message);
        if (handler == component.info->handlers.end() || component.isDestroyed()) continue;
        // Set before the call, so a handler that faults still counts as a receiver.
        isHandled = true;
        contain(component, [&] { handler->second(component, argument); });
    }
    return isHandled;
}

void Object::notify(const std::function<void(Component&)>& callback) {
    // `active` is tested before each component, so a callback that switches the object off ends
    // the round.
    for (std::size_t index = 0, count = attached.size(); index < count && active; ++index) {
        Component& component = *attached[index];
        if (!component.isDestroyed()) contain(component, [&] { callback(component); });
    }
}

}  // namespace zel
