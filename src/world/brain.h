#pragma once

#include "platform/navigation.h"

namespace zel {

/// Marks the AI component of a character or vehicle, which portals and pits switch with `setEnabled`.
class Brain {
public:
    virtual ~Brain() = default;
};

/// Switches whatever steers the object: its AI and its navigation agent, where it has them.
inline void setSelfDriven(const Object& object, bool on) {
    if (const auto agent = object.get<NavAgent>()) agent->setEnabled(on);
    for (const auto& component : object.components()) {
        if (dynamic_cast<Brain*>(component.get())) component->setEnabled(on);
    }
}

}  // namespace zel
