/*
 * Keeps the objects of each key sorted by serial, so searches meet the oldest first and `add` and
 * `remove` find their place by binary search.
 */
#include "platform/scene/object_index.h"

#include <algorithm>

namespace zel {

void ObjectIndex::add(const std::string& key, Object& object) {
    std::vector<Object*>& group = groups[key];
    group.insert(std::ranges::lower_bound(group, object.serial(), {}, &Object::serial), &object);
}

void ObjectIndex::remove(const std::string& key, const Object& object) {
    const auto entry = groups.find(key);
    if (entry == groups.end()) return;
    std::vector<Object*>& group = entry->second;
    const auto place = std::ranges::lower_bound(group, object.serial(), {}, &Object::serial);
    // For an object that is not in the group, the lower bound is the next younger one or the end,
    // hence the check.
    if (place != group.end() && *place == &object) group.erase(place);
    if (group.empty()) groups.erase(entry);
}

// The span looks into the group itself, so it must not be used after a change under that key.
std::span<Object* const> ObjectIndex::operator[](std::string_view key) const {
    const auto entry = groups.find(key);
    return entry == groups.end() ? std::span<Object* const>{} : entry->second;
}

}  // namespace zel
