#pragma once

#include <string>
#include <variant>

#include "platform/scene/ref.h"

namespace zel {

/// Whether it is worth an error line when nobody handles a message.
enum class Receiver { required, optional };

/// The one value that a message may carry.
using Argument = std::variant<std::monostate, int, float, bool, std::string, Ref<Entity>>;

/// The argument as the type that a handler takes. Numbers convert; anything else that does not fit gives `V{}`.
template <class V>
V argumentAs(const Argument& argument) {
    if constexpr (std::is_arithmetic_v<V>) {
        if (const auto* whole = std::get_if<int>(&argument)) return static_cast<V>(*whole);
        if (const auto* real = std::get_if<float>(&argument)) return static_cast<V>(*real);
        if (const auto* flag = std::get_if<bool>(&argument)) return static_cast<V>(*flag);
    } else if constexpr (std::is_base_of_v<RefBase, V>) {
        if (const auto* ref = std::get_if<Ref<Entity>>(&argument)) return dynamic_cast<decltype(V{}.get())>(ref->get());
    } else {
        if (const auto* text = std::get_if<std::string>(&argument)) return V(*text);
    }
    return V{};
}

}  // namespace zel
