#include <algorithm>

#include "platform/core/clock.h"
#include "platform/scene/world.h"

namespace zel {

void World::doom(Entity& entity, float delaySeconds) {
    doomed.push_back({entity, runSystem<Clock>().scaledSeconds + delaySeconds});
}

void World::runRemovals() {
    const double now = runSystem<Clock>().scaledSeconds + timeTolerance;
    bool hasRemoved = false;
    // By index: a removal may doom more.
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        if (!doomed[index].entity || doomed[index].dueAt > now) continue;
        Entity& entity = *doomed[index].entity;
        if (auto* object = dynamic_cast<Object*>(&entity)) {
            remove(*object);
        } else {
            remove(static_cast<Component&>(entity));
        }
        hasRemoved = true;
    }
    if (!hasRemoved) return;
    std::erase_if(doomed, [](const Doomed& each) { return !each.entity; });
    dropDestroyedFromLists();
}

void World::remove(Object& object) {
    // Out of the scene first, so that no callback below can switch any of it on again.
    std::vector<Object*> nodes;
    object.visit([&](Object& node) {
        node.inScene = false;
        byName.remove(node.ownName, node);
        byTag.remove(node.ownTag, node);
        nodes.push_back(&node);
    });
    refreshActivity(object);
    for (Object* node : nodes) {
        for (std::size_t index = 0; index < node->attached.size(); ++index) {
            Component& component = *node->attached[index];
            if (component.created && !component.destroyed) contain(component, [&] { component.onDestroy(); });
        }
    }
    object.visit([](Object& node) {
        node.destroyed = true;
        for (const auto& component : node.attached) component->destroyed = true;
    });
    graves.push_back(detach(object));
}

void World::remove(Component& component) {
    component.setEnabled(false);
    if (component.created) contain(component, [&] { component.onDestroy(); });
    component.destroyed = true;

    // Those removed earlier go now, so that adding and removing does not pile up.
    dropDestroyedFromLists();
    std::erase_if(component.owner->attached, [](const auto& each) { return each->destroyed && !each->firstRef; });
}

void World::dropDestroyedFromLists() {
    for (auto* list : {&stepList, &frameList, &lateList}) std::erase_if(*list, std::mem_fn(&Component::isDestroyed));
}

void World::freeForgottenGraves() {
    std::erase_if(graves, [](const std::unique_ptr<Object>& grave) { return !isReferredToFromOutside(*grave); });
}

// A dead object's components usually refer to each other; those references must not keep it.
bool World::isReferredToFromOutside(Object& grave) {
    std::vector<const Entity*> entities;
    std::vector<std::pair<std::uintptr_t, std::size_t>> ownMemory;
    grave.visit([&](Object& node) {
        entities.push_back(&node);
        for (const auto& component : node.attached) {
            entities.push_back(component.get());
            ownMemory.emplace_back(std::uintptr_t(dynamic_cast<void*>(component.get())), component->info->size);
            for (const FieldInfo& field : component->info->fields) {
                if (!field.ops->visitRefs) continue;
                field.ops->visitRefs(field.locate(*component),
                                     [&](RefBase& ref) { ownMemory.emplace_back(std::uintptr_t(&ref), sizeof ref); });
            }
        }
    });
    for (const Entity* entity : entities) {
        for (const RefBase* ref = entity->firstRef; ref; ref = ref->next) {
            const auto holdsRef = [&](const auto& range) { return std::uintptr_t(ref) - range.first < range.second; };
            if (std::ranges::none_of(ownMemory, holdsRef)) return true;
        }
    }
    return false;
}

void World::unloadScene() {
    // Last to first keeps erasing cheap. Callbacks may make further roots on the way.
    while (true) {
        const auto last =
            std::find_if(rootObjects.rbegin(), rootObjects.rend(), [](auto& root) { return !root->kept; });
        if (last == rootObjects.rend()) break;
        remove(**last);
    }
    dropDestroyedFromLists();
    graves.clear();
}

void World::clear() {
    for (const auto& root : rootObjects) root->kept = false;
    unloadScene();
    tasks.clear();
    templatesByName.clear();
    templates.clear();
}

}  // namespace zel
