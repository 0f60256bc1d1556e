#pragma once

#include "platform/scene.h"

namespace zel {

/// An unrotated copy of an effect or a noise flag. An absent template gives nothing.
inline Ref<Object> spawnAt(const Ref<Object>& source, Vec3 point) {
    if (!source) return {};
    return scene::copy(*source, point, noRotation);
}

/// The same, carried along by `parent`.
inline Ref<Object> spawnOn(const Ref<Object>& source, Vec3 point, Object& parent) {
    const Ref<Object> copy = spawnAt(source, point);
    if (copy) copy->setParent(parent);
    return copy;
}

}  // namespace zel
