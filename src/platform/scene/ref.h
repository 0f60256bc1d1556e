#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace zel {

/// A reference that was never set has been used. It ends the current callback, is logged once, and the frame goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RefBase;

/// What a `Ref` can point at: an object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// True from the removal point that follows `destroy`.
    bool isDestroyed() const { return destroyed; }
    /// Grows with every entity made, so it gives a stable order where addresses would not.
    std::uint64_t serial() const { return serialNumber; }

private:
    friend class RefBase;
    friend class World;

    mutable RefBase* firstRef = nullptr;
    std::uint64_t serialNumber;
    bool destroyed = false;
};

/// Each reference is linked into a list on its target. That lets the world keep a destroyed object readable for just as
/// long as somebody looks at it, and empty the references that outlive a scene.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) { bind(other.entity, other.typed); }
    RefBase& operator=(const RefBase& other) {
        bind(other.entity, other.typed);
        return *this;
    }
    ~RefBase() { bind(nullptr, nullptr); }

    /// Set, and not destroyed.
    explicit operator bool() const { return entity && !entity->destroyed; }
    /// Set, destroyed or not, and so readable.
    bool isSet() const { return entity != nullptr; }
    void reset() { bind(nullptr, nullptr); }

    Entity* target() const { return entity; }
    /// Points at a copy of the present target instead.
    void retarget(Entity& copy);

protected:
    void bind(Entity* newEntity, void* newTyped);
    [[noreturn]] static void fault();

    Entity* entity = nullptr;
    void* typed = nullptr;

private:
    friend class Entity;
    friend class World;

    RefBase* previous = nullptr;
    RefBase* next = nullptr;
};

/// The only safe way to keep hold of an object, a component, or an interface that a component implements.
/// Once the target is destroyed it tests as empty, yet `->` still reads the target's last state.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            bind(target, target);
        } else {
            bind(dynamic_cast<Entity*>(target), target);
        }
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other) {
        bind(other.target(), static_cast<T*>(other.get()));
    }

    T* operator->() const {
        if (!entity) fault();
        return get();
    }
    T& operator*() const { return *operator->(); }
    /// Null if never set.
    T* get() const { return static_cast<T*>(typed); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.entity == b.entity; }
};

}  // namespace zel
