/*
 * Keeps the scene tree: names, tags, layers, activity, parenting, lookup by path, and the making
 * of children and components. A node owns its children and components and points back at its
 * parent with a plain pointer. Index updates, activity, timed destruction and reparenting go
 * through `World::current()`, and a node that is not in the scene stays out of the indexes.
 */
#include "platform/scene/object.h"

#include "platform/log.h"
#include "platform/run.h"
#include "platform/scene/world.h"

namespace zel {

Object::Object(std::string name) : ownName(std::move(name)) {}

Object::~Object() = default;

void Object::setName(std::string name) {
    // The index files the object under its present name, so it leaves before the name changes and
    // returns after. In the other order `remove` would search the new key and leave a stale entry
    // under the old one.
    if (inScene) World::current().byName.remove(ownName, *this);
    ownName = std::move(name);
    if (inScene) World::current().byName.add(ownName, *this);
}

void Object::setTag(std::string tag) {
    if (inScene) World::current().byTag.remove(ownTag, *this);
    ownTag = std::move(tag);
    if (inScene) World::current().byTag.add(ownTag, *this);
}

void Object::setLayer(int layer) {
    // `exchange` stores the new layer and returns the old one, so setting the same layer again
    // tells no component.
    if (std::exchange(ownLayer, layer) == layer) return;
    for (const auto& component : attached) {
        if (component->live) component->onMoved();
    }
}

std::string Object::path() const {
    return (parentNode ? parentNode->path() : "") + "/" + ownName;
}

void Object::setActive(bool on) {
    if (ownActive == on || isDestroyed()) return;
    ownActive = on;
    World::current().refreshActivity(*this);
}

void Object::setActiveRecursively(bool on) {
    // Switching off starts at the top and switching on ends there, so an object that was off stays
    // off while the flags below it change.
    if (!on) setActive(false);
    for (const Ref<Object>& node : children()) node->setActiveRecursively(on);
    if (on) setActive(true);
}

void Object::destroy(float delaySeconds) {
    if (inScene) World::current().doom(*this, delaySeconds);
}

void Object::keepAcrossScenes() {
    root().kept = true;
}

Object& Object::root() {
    return parentNode ? parentNode->root() : *this;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->isWithin(ancestor));
}

void Object::setParent(const Ref<Object>& newParent) {
    Object* const parent = newParent ? newParent.get() : nullptr;
    // Going under itself or a descendant would close a loop in the tree; `isWithin` covers both.
    if (!inScene || parent == parentNode || (parent && (!parent->inScene || parent->isWithin(*this)))) return;

    // A copy taken before the move, because `worldPose` returns a reference to a cache that is
    // rewritten later.
    const Pose before = worldPose();
    World::current().reparent(*this, parent);
    invalidatePose();
    if (parent) {
        const Vec3 parentScale = parent->scale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 gives a local scale of 3. An axis where
            // the parent's scale is 0 keeps its local value, as nothing can be divided by it.
            if (parentScale[axis] != 0) local.scale[axis] = before.scale[axis] / parentScale[axis];
        }
        setPosition(before.position);
        setRotation(before.rotation);
    }
    // Activity depends on the ancestors, so a new parent can change it for this object.
    World::current().refreshActivity(*this);
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(childNodes.size());
    for (const auto& node : childNodes) snapshot.emplace_back(*node);
    return snapshot;
}

Ref<Object> Object::child(std::string_view relativePath) const {
    const std::size_t slash = relativePath.find('/');
    const std::string_view first = relativePath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : relativePath.substr(slash + 1);
    for (const auto& node : childNodes) {
        if (node->ownName != first) continue;
        // For "Panel/Button" each child named "Panel" is tried until one of them holds "Button",
        // so an earlier sibling of the same name does not hide the match.
        if (Ref<Object> match = rest.empty() ? Ref<Object>(*node) : node->child(rest); match.isSet()) return match;
    }
    return {};
}

Ref<Object> Object::descendant(std::string_view name) const {
    for (const auto& node : childNodes) {
        if (node->ownName == name) return *node;
        // The search is depth first: a match deep below one child wins over a later direct child.
        if (Ref<Object> match = node->descendant(name); match.isSet()) return match;
    }
    return {};
}

void Object::visit(const std::function<void(Object&)>& visitor) {
    visitor(*this);
    for (const auto& node : childNodes) node->visit(visitor);
}

Object& Object::addChild(std::string name) {
    Object& node = adopt(std::make_unique<Object>(std::move(name)));
    if (ownLayer == layers::interface) node.ownLayer = ownLayer;
    if (inScene) World::current().enterChild(node);
    return node;
}

// Only takes ownership and sets the back pointer. Entering the scene is left to the caller, as
// `addChild` does.
Object& Object::adopt(std::unique_ptr<Object> child) {
    child->parentNode = this;
    return *childNodes.emplace_back(std::move(child));
}

Component& Object::add(const std::type_info& type) {
    const TypeInfo* info = Run::current().types().find(type);
    if (!info) throw Fault(fmt::format("component type {} is in no list of types", type.name()));
    Component& component = attach(*info);
    if (active) World::current().refreshLife(component);
    return component;
}

// `owner` and `info` are set after `create` returns, so a component's constructor cannot count on
// them.
Component& Object::attach(const TypeInfo& type) {
    Component& component = *attached.emplace_back(type.create());
    component.owner = this;
    component.info = &type;
    return component;
}

}  // namespace zel
