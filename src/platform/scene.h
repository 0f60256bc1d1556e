#pragma once

// The scene graph, and with it everything that an ordinary component needs.

#include "platform/log.h"
#include "platform/maths.h"
#include "platform/random.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/scene/type.h"
#include "platform/time.h"

namespace zel::scene {

const std::string& currentName();
/// Happens at the end of the frame; the last request counts. If the scene is unknown or broken, this one stays.
void load(std::string_view name);
bool isLoadPending();

// Searches see active objects only, oldest first.

/// By name, or by a path that may begin with "/" (from a root), end with "/", or begin anywhere.
Ref<Object> find(std::string_view path);
Ref<Object> findWithTag(std::string_view tag);
std::vector<Ref<Object>> findAllWithTag(std::string_view tag);
/// Active or not.
std::vector<Ref<Object>> roots();

/// The component on the object at `path`; empty if either is missing.
template <class T>
Ref<T> find(std::string_view path) {
    const Ref<Object> object = find(path);
    return object ? object->get<T>() : Ref<T>{};
}

/// A new empty root.
Object& create(std::string name);
/// A new root made from a template or a live subtree, with its content fields and its own active flag, and named with
/// "(Clone)" appended. It is created and enabled before this returns.
Object& copy(const Object& source, Vec3 position, Quat rotation);
Object& copy(const Object& source);
/// The template of a prefab: an object outside the scene, there to be copied.
Object& prefab(std::string_view name);

}  // namespace zel::scene
