/*
 * Turns the "Class.field" of a script into a pointer to the live value and the operations for its
 * type, so that callers can read and write it without knowing that type. `split` finds the class,
 * then the member is looked up as a field or as a static. An unknown class or member is a
 * `BadScript`, but an object without that component is a `LineFailed`.
 */
#include "playtest/reflection.h"

#include "platform/run.h"
#include "playtest/script.h"

namespace zel::playtest {
namespace {

// Cuts at the first dot. The returned name is a view into the argument, whose text must therefore
// outlive it.
std::pair<const TypeInfo&, std::string_view> split(std::string_view qualifiedName) {
    const std::size_t dot = qualifiedName.find('.');
    if (dot == std::string_view::npos) throw BadScript(fmt::format("expected Class.field, not '{}'", qualifiedName));
    const std::string_view name = qualifiedName.substr(0, dot);
    const Registry& types = Run::current().types();
    const TypeInfo* type = types.find(name);
    if (!type) throw BadScript(fmt::format("unknown class '{}'{}", name, suggestNearest(name, types.names())));
    return {*type, qualifiedName.substr(dot + 1)};
}

template <class Members>
[[noreturn]] void failUnknown(const TypeInfo& type, std::string_view name, const Members& members) {
    std::vector<std::string> known;
    for (const auto& member : members) known.push_back(member.name);
    throw BadScript(fmt::format("{} has no '{}'{}", type.name, name, suggestNearest(name, known)));
}

}  // namespace

Variable fieldOf(const Object& object, std::string_view qualifiedName) {
    const auto [type, name] = split(qualifiedName);
    const FieldInfo* field = type.findField(name);
    if (!field) failUnknown(type, name, type.fields);
    for (const auto& component : object.components()) {
        // The type must be this very one, so a component that reports a derived type does not
        // match. The first match wins, and the pointer holds only as long as that component lives.
        if (&component->type() == &type && !component->isDestroyed()) return {field->locate(*component), field->ops};
    }
    throw LineFailed(fmt::format("{} has no {}", object.path(), type.name));
}

Variable staticNamed(std::string_view qualifiedName) {
    const auto [type, name] = split(qualifiedName);
    const StaticInfo* match = type.findStatic(name);
    if (!match) failUnknown(type, name, type.statics);
    return {match->value, match->ops};
}

}  // namespace zel::playtest
