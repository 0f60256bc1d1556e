/*
 * Brings objects into the scene, switches them and their components on and off, and runs the
 * components' callbacks. `setActivity` first flags a whole subtree and gathers its components,
 * then `refreshLives` sorts them and `refreshLife` creates, enables or disables each one. The
 * first enabling queues a component in `pendingStarts`, and `runStarts` moves it from there to the
 * step, frame and late lists, so it gets no such callback before that. Life-cycle and per-frame
 * callbacks run inside `contain`, so one that throws a standard exception is reported and the rest
 * go on.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/content.h"
#include "platform/content/scene_builder.h"
#include "platform/core/fault_text.h"
#include "platform/log.h"
#include "platform/run.h"

namespace zel {

void reportFault(const Component& component, const std::exception& error) {
    Run::current().reportFault(
        faultText(fmt::format("{} on {}", component.type().name, component.object().path()), error));
}

World& World::current() {
    return Run::current().world();
}

void World::enter(std::vector<std::unique_ptr<Object>> newRoots) {
    std::vector<Component*> changed;
    for (std::unique_ptr<Object>& root : newRoots) {
        index(*root);
        setActivity(*root, root->ownActive, changed);
        rootObjects.push_back(std::move(root));
    }
    // Callbacks wait until every root is indexed and flagged, so an `onCreate` in the first root
    // can already find the last one, and `createOrder` holds across the whole batch.
    refreshLives(changed);
}

// The child must already hang under its parent, whose flag decides the activity. Under an inactive
// parent it is indexed but gets no callbacks yet.
void World::enterChild(Object& child) {
    index(child);
    refreshActivity(child);
}

void World::index(Object& top) {
    top.visit([this](Object& object) {
        object.inScene = true;
        byName.add(object.ownName, object);
        byTag.add(object.ownTag, object);
    });
}

void World::refreshActivity(Object& top) {
    // `remove` clears `inScene` before it calls this, which forces the result to false whatever
    // the other flags say.
    const bool on = top.inScene && top.ownActive && (!top.parentNode || top.parentNode->active);
    if (on == top.active) return;
    std::vector<Component*> changed;
    setActivity(top, on, changed);
    // Comes after the flags have gone off and before any `onDisable` runs.
    if (!on) tasks.stopThoseOfInactiveObjects();
    refreshLives(changed);
}

void World::setActivity(Object& object, bool on, std::vector<Component*>& changed) {
    // A node that already matches ends the descent. When a parent goes on but a child's own flag
    // is off, the child stays as it was and nothing below it is touched.
    if (object.active == on) return;
    object.active = on;
    for (const auto& component : object.attached) changed.push_back(component.get());
    for (const auto& child : object.childNodes) setActivity(*child, on && child->ownActive, changed);
}

void World::refreshLives(std::vector<Component*>& components) {
    // The sort is stable, so components of equal order keep the order of gathering: a parent's
    // before its children's.
    std::ranges::stable_sort(components, {}, [](const Component* each) { return each->info->createOrder; });
    for (Component* component : components) refreshLife(*component);
}

// Any callback may switch things again, so each step looks at the flags anew.
void World::refreshLife(Component& component) {
    if (component.isDestroyed()) return;
    // Creation needs only an active object, so a disabled component still gets `onCreate`, though
    // no `onEnable`. The flag is set before the callback, so that a nested call cannot create it
    // twice.
    if (component.owner->active && !component.created) {
        component.created = true;
        contain(component, [&] { component.onCreate(); });
    }
    const bool shouldBeLive = component.owner->active && component.enabled;
    if (shouldBeLive == component.live) return;
    component.live = shouldBeLive;
    // Switching off and on again before the start queues it twice; `runStarts` skips the second
    // entry because `started` is set by then.
    if (shouldBeLive && !component.started) pendingStarts.emplace_back(component);
    contain(component, [&] { shouldBeLive ? component.onEnable() : component.onDisable(); });
}

void World::reparent(Object& object, Object* newParent) {
    std::unique_ptr<Object> owned = detach(object);
    if (newParent) {
        newParent->adopt(std::move(owned));
    } else {
        rootObjects.push_back(std::move(owned));
    }
}

std::unique_ptr<Object> World::detach(Object& object) {
    auto& siblings = object.parentNode ? object.parentNode->childNodes : rootObjects;
    // The result is used unchecked, so the object must really be in its parent's list or among the
    // roots.
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> owned = std::move(*place);
    siblings.erase(place);
    // Taken while the parent is still linked. A root has no parent pose to build on, so its local
    // pose must be the world pose for it to stay where it is.
    if (object.parentNode) object.local = object.worldPose();
    object.parentNode = nullptr;
    return owned;
}

Object& World::prefab(std::string_view name, const Data& usedAt) {
    // The first use of a name builds the template; later uses get the same object and do not look
    // at `usedAt`.
    if (const auto known = templatesByName.find(name); known != templatesByName.end()) return *known->second;

    SceneBuilder builder;
    Object& root = builder.build(usedAt.withEntries({{"prefab", usedAt.withText(std::string(name))}}));
    // Known before its references are bound, since they may lead back to it.
    const auto entry = templatesByName.emplace(name, &root).first;
    try {
        for (auto& built : builder.finish()) templates.push_back(std::move(built));
    } catch (const ContentError&) {
        // Nothing has been handed to `templates` at this point, so the name must not stay behind
        // and lead a later call to the failed build.
        templatesByName.erase(entry);
        throw;
    }
    return root;
}

void World::runStarts() {
    // An `onStart` may enable further components. They start in this same call but in a later
    // batch, so `startOrder` sorts only within one batch.
    while (!pendingStarts.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(pendingStarts, {});
        // Must come before the sort, which dereferences every entry.
        std::erase_if(batch, [](const Ref<Component>& each) { return !each; });
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& each) { return each->info->startOrder; });
        for (const Ref<Component>& component : batch) {
            // One that was disabled meanwhile leaves the queue unstarted, and its next enabling
            // queues it again.
            if (!component->live || component->started) continue;
            component->started = true;
            for (auto* list : {&stepList, &frameList, &lateList}) list->push_back(component.get());
            contain(*component, [&] { component->onStart(); });
        }
    }
}

void World::runStepCallbacks() {
    runCallbacks(stepList, &Component::onStep, &Component::wantsStep);
}

void World::runFrameCallbacks() {
    runCallbacks(frameList, &Component::onFrame, &Component::wantsFrame);
}

void World::runLateCallbacks() {
    runCallbacks(lateList, &Component::onLateFrame, &Component::wantsLateFrame);
}

void World::runCallbacks(std::vector<Component*>& list, void (Component::*callback)(), bool Component::*isWanted) {
    bool hasIdle = false;
    for (Component* component : list) {
        if (!component->live) continue;
        contain(*component, [&] { (component->*callback)(); });
        hasIdle |= !(component->*isWanted);
    }
    // Started components are listed only once, so one dropped here for a false flag does not come
    // back.
    if (hasIdle) std::erase_if(list, [&](const Component* each) { return !(each->*isWanted); });
}

void World::notifyAll(const std::function<void(Component&)>& callback) {
    // Gathered first, so that a callback may add or move objects without upsetting the walk.
    // Objects made on the way are not told.
    std::vector<Object*> objects;
    for (const auto& root : rootObjects) root->visit([&](Object& object) { objects.push_back(&object); });
    for (Object* object : objects) object->notify(callback);
}

}  // namespace zel
