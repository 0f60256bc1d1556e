/*
 * Describes component types and finds the descriptions by name or by C++ type. `Registry::insert`
 * makes an empty description, and the add methods fill in its fields, statics and message
 * handlers. The registry can also set the listed statics back to their initial values. The
 * `valueText` overloads turn single values into text.
 */
#include "platform/scene/type.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/run.h"

namespace zel {

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return field == fields.end() ? nullptr : &*field;
}

const StaticInfo* TypeInfo::findStatic(std::string_view staticName) const {
    const auto match = std::ranges::find(statics, staticName, &StaticInfo::name);
    return match == statics.end() ? nullptr : &*match;
}

// Keeps the address of `ops` and not a copy, so the operations must outlive the description.
FieldInfo& TypeInfo::addField(std::string_view fieldName, const ValueOps& ops, std::function<void*(Component&)> locate,
                              bool isContent) {
    return fields.emplace_back(FieldInfo{std::string(fieldName), &ops, std::move(locate), isContent});
}

// `value` is the address of the live variable, and `initial` holds the value that `resetStatics`
// writes back to it. The variable must stay in place for as long as the registry is used.
void TypeInfo::addStatic(std::string_view staticName, const ValueOps& ops, void* value,
                         std::shared_ptr<const void> initial) {
    statics.push_back({std::string(staticName), &ops, value, std::move(initial)});
}

void TypeInfo::addHandler(std::string_view message, Handler handler) {
    // A second handler for the same message replaces the first, unlike a second type of the same
    // name, which throws.
    handlers[std::string(message)] = std::move(handler);
}

TypeInfo& Registry::insert(std::string_view name, const std::type_info& type) {
    auto info = std::make_shared<TypeInfo>();
    info->name = name;
    // `byName` shares ownership and so keeps the description alive, while `byType` only points at
    // it. A duplicate name throws before `byType` is touched.
    if (!byName.emplace(name, info).second) throw std::logic_error(fmt::format("type {} is listed twice", name));
    byType[type] = info.get();
    return *info;
}

const TypeInfo* Registry::find(std::string_view name) const {
    const auto entry = byName.find(name);
    return entry == byName.end() ? nullptr : entry->second.get();
}

const TypeInfo* Registry::find(const std::type_info& type) const {
    const auto entry = byType.find(type);
    return entry == byType.end() ? nullptr : entry->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> all;
    for (const auto& [name, info] : byName) all.push_back(name);
    return all;
}

// Reaches only the statics that were listed through `addStatic`; others keep their values.
void Registry::resetStatics() const {
    for (const auto& [name, info] : byName) {
        for (const StaticInfo& each : info->statics) each.ops->assign(each.value, each.initial.get());
    }
}

std::string valueText(bool value) {
    return value ? "true" : "false";
}

std::string valueText(int value) {
    return std::to_string(value);
}

std::string valueText(float value) {
    // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1", where
    // `std::to_string` would give "0.100000".
    return fmt::format("{}", value);
}

std::string valueText(const std::string& value) {
    return value;
}

std::string valueText(Vec2 value) {
    return fmt::format("[{}, {}]", value.x, value.y);
}

std::string valueText(Vec3 value) {
    return fmt::format("[{}, {}, {}]", value.x, value.y, value.z);
}

std::string valueText(Color value) {
    return fmt::format("[{}, {}, {}, {}]", value.r, value.g, value.b, value.a);
}

std::string valueText(const RefBase& value) {
    // A reference to a destroyed target also tests as empty, so it reads "none" although its name
    // could still be read.
    if (!value) return "none";
    const auto* component = dynamic_cast<const Component*>(value.target());
    // An entity is either a component or an object, so a failed cast to `Component` means an
    // object. A third kind of entity would break the static cast.
    return component ? component->name() : static_cast<const Object*>(value.target())->name();
}

void value_ops::failMissingComponent(const Data& data, const Object& object, const std::type_info& wanted) {
    // The wanted type may be in no list, in which case `find` gives null and the message falls
    // back to general wording.
    const TypeInfo* type = Run::current().types().find(wanted);
    data.fail(fmt::format("{} has no {}", object.path(), type ? type->name : "component of the kind needed"));
}

}  // namespace zel
