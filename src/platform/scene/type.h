#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/scene/value_ops.h"

namespace zel {

struct FieldInfo {
    std::string name;
    const ValueOps* ops;
    std::function<void*(Component&)> locate;
    bool isContent;  ///< Set by content and taken by copies, as opposed to run-time state.
    bool isRequired = false;

    /// A reference that content must set; `playtest --check` reports it otherwise.
    void required() { isRequired = true; }
};

struct StaticInfo {
    std::string name;
    const ValueOps* ops;
    void* value;
    std::shared_ptr<const void> initial;
};

struct TypeInfo {
    using Handler = std::function<void(Component&, const Argument&)>;

    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Null for a class that has only statics.
    std::size_t size = 0;
    int createOrder = 0;
    int startOrder = 0;
    std::deque<FieldInfo> fields;
    std::vector<StaticInfo> statics;
    std::map<std::string, Handler, std::less<>> handlers;

    const FieldInfo* findField(std::string_view fieldName) const;
    const StaticInfo* findStatic(std::string_view staticName) const;
    FieldInfo& addField(std::string_view fieldName, const ValueOps& ops, std::function<void*(Component&)> locate,
                        bool isContent);
    void addStatic(std::string_view staticName, const ValueOps& ops, void* value, std::shared_ptr<const void> initial);
    void addHandler(std::string_view message, Handler handler);
};

/// What a class without instances fills in, in `static void describe(Statics&)`.
class Statics {
public:
    explicit Statics(TypeInfo& described) : info(described) {}

    /// A static that belongs to the run: each new run finds it at the value that it has now, and playtest can see it.
    template <class V>
    void shared(std::string_view name, V& value) {
        info.addStatic(name, value_ops::of<V>, &value, std::make_shared<const V>(value));
    }

protected:
    TypeInfo& info;
};

/// What a component class fills in, in `static void describe(Type<T>&)`.
template <class T>
class Type : public Statics {
public:
    using Statics::Statics;

    /// A value that content sets and copies take: whatever `Data::as` reads, a `Ref`, or a vector or array of those.
    template <class V, class Owner>
    FieldInfo& field(std::string_view name, V Owner::*member) {
        return info.addField(name, value_ops::of<V>, locator(member), true);
    }

    /// Run-time state that playtest may read and set.
    template <class V, class Owner>
    void state(std::string_view name, V Owner::*member) {
        info.addField(name, value_ops::of<V>, locator(member), false);
    }

    template <class Owner, class Result>
    void message(std::string_view name, Result (Owner::*handler)()) {
        info.addHandler(name, [handler](Component& self, const Argument&) { (static_cast<T&>(self).*handler)(); });
    }

    template <class Owner, class Result, class Parameter>
    void message(std::string_view name, Result (Owner::*handler)(Parameter)) {
        info.addHandler(name, [handler](Component& self, const Argument& argument) {
            (static_cast<T&>(self).*handler)(argumentAs<std::remove_cvref_t<Parameter>>(argument));
        });
    }

    /// Takes over everything that `Base::describe` lists. A later handler of the same name replaces the base's.
    template <class Base>
    void inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Type<Base> base(info);
        Base::describe(base);
    }

    /// Among components that are created, or started, together, lower numbers go first. The default is 0.
    void createOrder(int order) { info.createOrder = order; }
    void startOrder(int order) { info.startOrder = order; }

private:
    template <class V, class Owner>
    static std::function<void*(Component&)> locator(V Owner::*member) {
        return [member](Component& self) -> void* { return &(static_cast<T&>(self).*member); };
    }
};

/// Every class that content may name. Each floor has one function that adds its own.
class Registry {
public:
    template <class T>
    void add(std::string_view name) {
        TypeInfo& info = insert(name, typeid(T));
        if constexpr (std::is_base_of_v<Component, T>) {
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            info.size = sizeof(T);
            Type<T> type(info);
            if constexpr (requires { T::describe(type); }) T::describe(type);
            static_assert(
                requires { T::describe(type); } || !requires { &T::describe; },
                "a class whose base describes itself needs a describe of its own that calls inherit");
        } else {
            Statics statics(info);
            T::describe(statics);
        }
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(const std::type_info& type) const;
    std::vector<std::string> names() const;
    void resetStatics() const;

private:
    TypeInfo& insert(std::string_view name, const std::type_info& type);

    std::map<std::string, std::shared_ptr<TypeInfo>, std::less<>> byName;
    std::map<std::type_index, const TypeInfo*> byType;
};

}  // namespace zel
