#pragma once

#include <functional>

#include "platform/scene/object.h"
#include "platform/scene/task.h"

namespace zel {

class Collider;
class SceneBuilder;
struct Contact;

/// A behaviour on an object. Each class describes itself in `static void describe(Type<X>&)` and stands in its floor's
/// list of types.
class Component : public Entity {
public:
    Object& object() const { return *owner; }
    const TypeInfo& type() const { return *info; }

    // Shorthands for the object's own.
    const std::string& name() const { return owner->name(); }
    Vec3 position() const { return owner->position(); }
    template <class T>
    Ref<T> get() const {
        return owner->get<T>();
    }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);
    /// Enabled on an active object: between `onEnable` and `onDisable`.
    bool isLive() const { return live; }
    /// Removes just this component, at the next removal point.
    void destroyComponent();

    /// Runs the task up to its first wait. It ends when the object is deactivated or destroyed.
    void startTask(Task task);
    /// A task that waits in scaled time and then acts once.
    void after(float seconds, std::function<void()> action);
    void stopTasks();

    /// Runs `action` as a callback of this component: a fault ends it, is logged once and goes no further.
    void guarded(const std::function<void()>& action);

    // Raised by the platform, on disabled components too.
    virtual void onTriggerEnter(const Collider& /*other*/) {}
    virtual void onTriggerStay(const Collider& /*other*/) {}
    virtual void onTriggerExit(const Collider& /*other*/) {}
    virtual void onCollisionEnter(const Contact& /*contact*/) {}
    virtual void onCollisionStay(const Contact& /*contact*/) {}
    virtual void onCollisionExit(const Contact& /*contact*/) {}
    virtual void onFocus(bool /*hasFocus*/) {}
    virtual void onPause(bool /*isPaused*/) {}
    virtual void onQuit() {}

protected:
    /// While content is read, after each definition that sets this component's fields: the place to add nodes that
    /// references may point at. References are not bound yet, the scene may still be thrown away, and copies skip it.
    virtual void onBuild(SceneBuilder& /*builder*/) {}
    /// Once, when the object first becomes active; also for a disabled component.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, after the code that activated it has returned and before its first step or frame.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only after `onCreate`.
    virtual void onDestroy() {}
    /// The object's world pose or layer has changed since the pose was last read. Note it; read the pose later.
    virtual void onMoved() {}

private:
    friend class Object;
    friend class World;
    friend class SceneBuilder;
    friend class Copier;

    // A component that does not override one of these leaves that list at the first call, so idle ones cost nothing.
    virtual void onStep() { wantsStep = false; }
    virtual void onFrame() { wantsFrame = false; }
    virtual void onLateFrame() { wantsLateFrame = false; }

    Object* owner = nullptr;
    const TypeInfo* info = nullptr;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool wantsStep = true;
    bool wantsFrame = true;
    bool wantsLateFrame = true;
};

template <class T>
Ref<T> Object::get() const {
    for (const auto& component : attached) {
        // The components of a destroyed object stay readable; one that was removed alone is gone.
        if (component->isDestroyed() && !isDestroyed()) continue;
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
}

template <class T>
Ref<T> Object::getAbove() const {
    Ref<T> own = get<T>();
    return own.isSet() || !parentNode ? own : parentNode->getAbove<T>();
}

template <class T>
std::vector<Ref<T>> Object::getAllBelow() {
    std::vector<Ref<T>> matches;
    visit([&](Object& node) {
        for (const auto& component : node.attached) {
            T* match = dynamic_cast<T*>(component.get());
            if (match && !component->isDestroyed()) matches.emplace_back(match);
        }
    });
    return matches;
}

template <class T>
Ref<T> Object::getBelow() {
    if (Ref<T> own = get<T>(); own.isSet()) return own;
    for (const auto& node : childNodes) {
        if (Ref<T> match = node->getBelow<T>(); match.isSet()) return match;
    }
    return {};
}

}  // namespace zel
