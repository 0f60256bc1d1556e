/*
 * Finds the objects that definitions refer to and binds the queued references. finish() takes
 * `references` in batches and reads each field with a resolver that calls resolve(): a map or list
 * builds a new root, text with `@` is a path for resolvePath(), and other text is an id or else a
 * prefab. locate() uses the same path lookup to turn a name into a position.
 */
#include <fmt/format.h>

#include <algorithm>

#include "platform/content.h"
#include "platform/content/scene_builder.h"
#include "platform/scene/world.h"

namespace zel {
namespace {

// Cuts the first part off the path: `a/b` returns `a` and leaves `b`. The last part has no slash
// after it, so min() keeps the cut within the text.
std::string_view takeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

}  // namespace

std::vector<std::unique_ptr<Object>> SceneBuilder::finish() {
    // Binding can build further objects, whose references then make another batch.
    while (!references.empty()) {
        // Emptying the member first lets resolve() queue new references without changing the
        // vector that is being walked.
        const std::vector<PendingReference> batch = std::exchange(references, {});
        std::map<std::pair<const Component*, const FieldInfo*>, const PendingReference*> lastWord;
        // Layers are queued from base to instance, so the last entry for a field is the one that
        // counts. Earlier ones are never resolved, which keeps them from building objects that the
        // field would not use.
        for (const PendingReference& each : batch) lastWord[{each.component.get(), each.field}] = &each;

        for (const PendingReference& each : batch) {
            // A component may be gone by now, for instance through a later `remove`, and its
            // references are then dropped.
            if (!each.component || lastWord[{each.component.get(), each.field}] != &each) continue;
            const Resolver resolver = [&](const Data& reference) -> Object& {
                return resolve(reference, each.component->object(), *each.scope);
            };
            each.field->ops->read(each.field->locate(*each.component), each.value, resolver);
        }
    }
    return std::move(roots);
}

Vec3 SceneBuilder::locate(const Data& place, bool isForRoot, Scope& scope) {
    if (place.isScalar()) {
        const std::string_view text = place.text();
        // `@tower` and `tower` mean the same here. The position is read immediately, so the object
        // must already be built and placed.
        return resolvePath(text.substr(text.starts_with('@') ? 1 : 0), place, nullptr, scope).position();
    }
    if (place.items().size() != 2) return place.as<Vec3>();
    // Two numbers are a cell only for a root, and only once a locator is set. Otherwise `[3, 4]`
    // is the point (3, 4, 0).
    return isForRoot && locateCell ? locateCell(place.as<Vec2>()) : Vec3(place.as<Vec2>(), 0);
}

Object& SceneBuilder::resolve(const Data& reference, Object& self, Scope& scope) {
    if (reference.isMap()) return buildIn(scope, reference, nullptr);
    if (reference.isList()) {
        // A list is a place: `[1, 2]` builds a new root named `Point` with that list as its `at`.
        return buildIn(scope, reference.withEntries({{"name", reference.withText("Point")}, {"at", reference}}),
                       nullptr);
    }
    const std::string_view text = reference.text();
    if (text.starts_with('@')) return resolvePath(text.substr(1), reference, &self, scope);
    // An id takes precedence over a prefab of the same name.
    if (Object* const named = findId(text, scope)) return *named;
    return World::current().prefab(text, reference);
}

Object& SceneBuilder::resolvePath(std::string_view path, const Data& usedAt, Object* self, Scope& scope) {
    // A leading `/` restricts the first name to roots. Without it, ids are tried from the inner
    // scope outward, then the nodes of the prefab instance, then the roots.
    const bool isFromRoot = path.starts_with('/');
    if (isFromRoot) path.remove_prefix(1);
    const std::string_view first = takeName(path);

    Object* found = first == "." ? self : (isFromRoot ? nullptr : findId(first, scope));
    // The scene's own scope has no root object, so this step applies inside prefab instances.
    if (!found && !isFromRoot && scope.root) found = findWithin(*scope.root, first);
    if (!found) found = findRoot(first);
    if (!found) {
        std::vector<std::string> known;
        for (const Scope* level = &scope; level; level = level->outer) {
            for (const auto& [id, object] : level->ids) known.push_back(id);
        }
        for (const auto& root : roots) known.push_back(root->name());
        usedAt.fail(fmt::format("nothing has the id or name '{}'{}", first, suggestNearest(first, known)));
    }

    while (!path.empty()) {
        const std::string_view name = takeName(path);
        // `..` climbs to the parent; on a root it finds none and fails like an unknown name.
        Object* const next = name == ".." ? found->parentNode : findWithin(*found, name);
        if (!next) {
            std::vector<std::string> known;
            found->visit([&](Object& node) { known.push_back(node.name()); });
            usedAt.fail(fmt::format("{} has no node '{}'{}", found->path(), name, suggestNearest(name, known)));
        }
        found = next;
    }
    return *found;
}

Object* SceneBuilder::findId(std::string_view id, Scope& scope) const {
    const auto entry = scope.ids.find(id);
    if (entry != scope.ids.end()) return entry->second;
    return scope.outer ? findId(id, *scope.outer) : nullptr;
}

// A direct child wins over an id declared inside the instance, and that id wins over a deeper
// descendant with the same name.
Object* SceneBuilder::findWithin(Object& owner, std::string_view name) const {
    if (Object* const child = owner.child(name).get()) return child;
    if (const auto instance = instanceScopes.find(&owner); instance != instanceScopes.end()) {
        const auto& ids = instance->second->ids;
        if (const auto entry = ids.find(name); entry != ids.end()) return entry->second;
    }
    return owner.descendant(name).get();
}

// Roots may share a name, in which case the one built first is found.
Object* SceneBuilder::findRoot(std::string_view name) const {
    const auto root = std::ranges::find(roots, name, &Object::name);
    return root == roots.end() ? nullptr : root->get();
}

}  // namespace zel
