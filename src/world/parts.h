#pragma once

// Small acts on an object's parts. A part that is absent is skipped.

#include <algorithm>

#include "platform/physics.h"

namespace zel {

/// Switches the object's first component of that kind.
template <class T>
void switchFirst(const Object& object, bool on) {
    if (const auto part = object.get<T>()) part->setEnabled(on);
}

/// Switches off every component of that kind on the object itself.
template <class T>
void switchOffAll(const Object& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<T*>(component.get())) component->setEnabled(false);
    }
}

inline void dropRigidBody(const Object& object) {
    if (const auto body = object.get<RigidBody>()) body->destroyComponent();
}

/// Whether it is a character, a vehicle or a loose prop, and neither scenery nor a volume such as a head's hit box.
inline bool isBody(const Collider& shape) {
    const Object& holder = shape.object();
    return !shape.isTrigger() && (holder.get<CharacterController>() || holder.getAbove<RigidBody>());
}

/// A copy that keeps its template's rotation.
inline Ref<Object> spawnAsAuthored(const Ref<Object>& source, Vec3 point) {
    if (!source) return {};
    return scene::copy(*source, point, source->rotation());
}

inline bool isNamedIn(const Object& object, const std::vector<std::string>& names) {
    return std::ranges::find(names, object.name()) != names.end();
}

}  // namespace zel
