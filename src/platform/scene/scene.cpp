/*
 * Searches the current world by path or tag and takes requests for a scene load. A path search
 * gets its candidates from the name index by the last name in the path, then checks the names
 * above each candidate, so it need not walk the scene.
 */
#include "platform/scene.h"

#include "platform/scene/world.h"

namespace zel::scene {
namespace {

std::string_view lastName(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

// Matches from the end upwards. For "HUD/Panel" an object named "Panel" leaves "HUD/", and its
// parent is then tested against "HUD". When nothing is left, any ancestors may lie above; when "/"
// is left, the object must be a root.
bool matchesPath(const Object& object, std::string_view path) {
    if (lastName(path) != object.name()) return false;
    path.remove_suffix(object.name().size());
    if (path.empty()) return true;
    const Ref<Object> parent = object.parent();
    if (path == "/") return !parent;
    return parent && matchesPath(*parent, path.substr(0, path.size() - 1));
}

}  // namespace

const std::string& currentName() {
    return World::current().sceneName;
}

void load(std::string_view name) {
    // Only notes the name; another call while the load is pending replaces it.
    World::current().pendingScene = std::string(name);
}

bool isLoadPending() {
    return World::current().pendingScene.has_value();
}

std::vector<Ref<Object>> findAllEvenInactive(std::string_view path) {
    // With the slash left on, the last name would be empty and the lookup would miss the object.
    if (path.ends_with('/')) path.remove_suffix(1);
    std::vector<Ref<Object>> matches;
    for (Object* object : World::current().byName[lastName(path)]) {
        if (matchesPath(*object, path)) matches.emplace_back(object);
    }
    return matches;
}

Ref<Object> find(std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    for (Object* object : World::current().byName[lastName(path)]) {
        if (object->isActive() && matchesPath(*object, path)) return object;
    }
    return {};
}

Ref<Object> findWithTag(std::string_view tag) {
    for (Object* object : World::current().byTag[tag]) {
        if (object->isActive()) return object;
    }
    return {};
}

std::vector<Ref<Object>> findAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> matches;
    for (Object* object : World::current().byTag[tag]) {
        if (object->isActive()) matches.emplace_back(object);
    }
    return matches;
}

std::vector<Ref<Object>> roots() {
    std::vector<Ref<Object>> snapshot;
    for (const auto& root : World::current().roots()) snapshot.emplace_back(*root);
    return snapshot;
}

Object& prefab(std::string_view name) {
    return World::current().prefab(name, {});
}

}  // namespace zel::scene
