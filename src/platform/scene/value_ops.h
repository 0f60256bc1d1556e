/*
 * Lets code that holds only a `void*` read, copy and print a component's field and walk its
 * references. For each value type V, `of<V>` is one constant table of functions that cast the
 * pointer back to V and call the templates above it, which pick their branch at compile time and
 * recurse into vectors and arrays. `Type::field` and `Type::state` store that table beside the
 * function that locates the member, and the casts are unchecked, so pointer and table must come
 * from the same V.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/content/data.h"
#include "platform/scene/component.h"

namespace zel {

/// Turns a reference as content writes it into the object meant.
using Resolver = std::function<Object&(const Data&)>;
using RefVisitor = std::function<void(RefBase&)>;

/// What the loader, the copier and playtest need to do with a value whose type they do not know.
struct ValueOps {
    void (*read)(void* value, const Data& data, const Resolver& resolve);
    void (*assign)(void* value, const void* source);
    std::string (*text)(const void* value);
    void (*visitRefs)(void* value, const RefVisitor& visitor);  ///< Null for a type without references.
};

std::string valueText(bool value);
std::string valueText(int value);
std::string valueText(float value);
std::string valueText(const std::string& value);
std::string valueText(Vec2 value);
std::string valueText(Vec3 value);
std::string valueText(Color value);
std::string valueText(const RefBase& value);

namespace value_ops {

[[noreturn]] void failMissingComponent(const Data& data, const Object& object, const std::type_info& wanted);

template <class V>
constexpr bool isArray = false;
template <class V, std::size_t N>
constexpr bool isArray<std::array<V, N>> = true;

template <class V>
constexpr bool isRef = std::is_base_of_v<RefBase, V>;

template <class V, class... Options>
constexpr bool isOneOf = (std::is_same_v<V, Options> || ...);

template <class V>
constexpr bool isPlain = isOneOf<V, bool, int, float, std::string, Vec2, Vec3, Color>;

// Judges by type alone and through any depth of nesting: a vector of arrays of `Ref` counts, and
// so does an empty vector of references.
template <class V>
constexpr bool holdsRefs() {
    if constexpr (isVector<V> || isArray<V>) {
        return holdsRefs<typename V::value_type>();
    } else {
        return isRef<V>;
    }
}

template <class V>
void read(V& value, const Data& data, const Resolver& resolve) {
    if constexpr (std::is_same_v<V, Ref<Object>>) {
        value = data ? &resolve(data) : nullptr;
    } else if constexpr (isRef<V>) {
        using Target = std::remove_pointer_t<decltype(value.get())>;
        // Absent data clears the reference instead of failing. Whether a reference may stay empty
        // is a separate matter, marked by `FieldInfo::isRequired`.
        if (!data) return value.reset();
        const Object& object = resolve(data);
        value = object.get<Target>();
        if (!value.isSet()) failMissingComponent(data, object, typeid(Target));
    } else if constexpr (isVector<V> || isArray<V>) {
        const auto items = data.items();
        // A vector takes the length of the data, so the check below can fail only for an array:
        // three items for an array of two report "expected 2 items".
        if constexpr (isVector<V>) value.resize(items.size());
        if (items.size() != value.size()) data.fail("expected " + std::to_string(value.size()) + " items");
        for (std::size_t index = 0; index < items.size(); ++index) {
            // Read into a local first: `std::vector<bool>` has no elements that a `V&` could bind
            // to, and an item that fails to read leaves its element untouched.
            typename V::value_type item{};
            read(item, items[index], resolve);
            value[index] = std::move(item);
        }
    } else if constexpr (isPlain<V> || std::is_enum_v<V> || ReadsItself<V> || std::is_same_v<V, Data>) {
        value = data.as<V>();
    } else {
        // A field of such a type still compiles and can be copied; it fails only once content
        // tries to set it.
        data.fail("this value cannot be set from text");
    }
}

template <class V>
std::string text(const V& value) {
    if constexpr (isPlain<V> || isRef<V>) {
        return valueText(value);
    } else if constexpr (NamedEnum<V>) {
        // The enum's number is the index into its names, so the values have to count up from 0 in
        // the order of the names.
        return std::string(enumNames(value).at(static_cast<std::size_t>(value)));
    } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (isVector<V> || isArray<V>) {
        std::string joined;
        // The separator goes before each item but the first, so 1, 2, 3 become "[1, 2, 3]" and an
        // empty list "[]".
        for (const typename V::value_type& item : value) joined += (joined.empty() ? "" : ", ") + text(item);
        return "[" + joined + "]";
    } else if constexpr (requires { value.toText(); }) {
        return value.toText();
    } else {
        return "?";
    }
}

template <class V>
void visitRefs(V& value, const RefVisitor& visitor) {
    if constexpr (isRef<V>) {
        visitor(value);
    } else if constexpr (holdsRefs<V>()) {
        for (auto& item : value) visitRefs(item, visitor);
    }
}

template <class V>
inline constexpr ValueOps of{
    [](void* value, const Data& data, const Resolver& resolve) { read(*static_cast<V*>(value), data, resolve); },
    [](void* value, const void* source) { *static_cast<V*>(value) = *static_cast<const V*>(source); },
    [](const void* value) { return text(*static_cast<const V*>(value)); },
    holdsRefs<V>() ? +[](void* value, const RefVisitor& visitor) { visitRefs(*static_cast<V*>(value), visitor); }
                   : nullptr,
};

}  // namespace value_ops
}  // namespace zel
