#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace zel {

/// An event that components subscribe to. A subscription ends with its component, and handlers may subscribe and
/// unsubscribe freely while the event is being raised.
template <class... Args>
class Signal {
public:
    void subscribe(Component& listener, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions, [](const Subscription& each) { return !each.listener; });
        subscriptions.push_back({listener, std::move(handler)});
    }

    void unsubscribe(const Component& listener) {
        std::erase_if(subscriptions, [&](const Subscription& each) { return each.listener.get() == &listener; });
    }

    void raise(Args... args) const {
        const std::vector<Subscription> snapshot = subscriptions;
        for (const Subscription& each : snapshot) {
            if (each.listener) each.listener->guarded([&] { each.handler(args...); });
        }
    }

private:
    struct Subscription {
        Ref<Component> listener;
        std::function<void(Args...)> handler;
    };

    std::vector<Subscription> subscriptions;
};

}  // namespace zel
