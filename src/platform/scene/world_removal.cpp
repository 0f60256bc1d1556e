#include <algorithm>

#include "platform/core/clock.h"
#include "platform/scene/world.h"

namespace zel {
namespace {

/// Tells which grave, if any, a reference is a part of: by lying within a component, or in one of its listed fields.
class GraveMemory {
public:
    explicit GraveMemory(const std::vector<std::unique_ptr<Object>>& graves) {
        for (std::size_t grave = 0; grave < graves.size(); ++grave) {
            graves[grave]->visit([&](const Object& node) {
                for (const auto& component : node.components()) add(*component, grave);
            });
        }
    }

    std::optional<std::size_t> graveHolding(const RefBase* ref) const {
        const auto block = blocksByEnd.upper_bound(std::uintptr_t(ref));
        if (block == blocksByEnd.end() || std::uintptr_t(ref) < block->second.begin) return std::nullopt;
        return block->second.grave;
    }

private:
    struct Block {
        std::uintptr_t begin;
        std::size_t grave;
    };

    void add(Component& component, std::size_t grave) {
        const auto addBlock = [&](const void* begin, std::size_t size) {
            blocksByEnd[std::uintptr_t(begin) + size] = {std::uintptr_t(begin), grave};
        };
        addBlock(dynamic_cast<void*>(&component), component.type().size);
        for (const FieldInfo& field : component.type().fields) {
            if (!field.ops->visitRefs) continue;
            field.ops->visitRefs(field.locate(component), [&](RefBase& ref) {
                if (!graveHolding(&ref)) addBlock(&ref, sizeof ref);
            });
        }
    }

    std::map<std::uintptr_t, Block> blocksByEnd;
};

}  // namespace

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

// The dead refer to themselves and to each other, so counting references is not enough. A grave is kept only if a
// reference from outside all graves leads to it, directly or through other graves.
void World::freeForgottenGraves() {
    const GraveMemory memory(graves);
    std::vector<std::vector<std::size_t>> gravesSeenFrom(graves.size());
    std::vector<std::size_t> reached;
    for (std::size_t grave = 0; grave < graves.size(); ++grave) {
        const auto traceReferencesTo = [&](const Entity& entity) {
            for (const RefBase* ref = entity.firstRef; ref; ref = ref->next) {
                const std::optional<std::size_t> holder = memory.graveHolding(ref);
                (holder ? gravesSeenFrom[*holder] : reached).push_back(grave);
            }
        };
        graves[grave]->visit([&](const Object& node) {
            traceReferencesTo(node);
            for (const auto& component : node.attached) traceReferencesTo(*component);
        });
    }

    std::vector<std::unique_ptr<Object>> remembered;
    while (!reached.empty()) {
        const std::size_t grave = reached.back();
        reached.pop_back();
        if (!graves[grave]) continue;
        remembered.push_back(std::move(graves[grave]));
        reached.insert(reached.end(), gravesSeenFrom[grave].begin(), gravesSeenFrom[grave].end());
    }
    graves = std::move(remembered);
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
