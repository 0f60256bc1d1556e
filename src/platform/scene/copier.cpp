/*
 * Makes new roots, empty or copied from a subtree, and enters them into the current world. Copying
 * takes two passes: the first builds the nodes and components, noting each original's twin and
 * each copied reference, and the second turns references to originals towards their twins. Name
 * and pose are set before the root enters the world, so they are in place when its components are
 * created.
 */
#include <unordered_map>

#include "platform/scene.h"
#include "platform/scene/world.h"

namespace zel {

/// Copies one subtree, and points the references within it at the copy.
class Copier {
public:
    std::unique_ptr<Object> copy(const Object& source) {
        std::unique_ptr<Object> root = copyNode(source);
        // This waits for the whole tree, because a reference in the first child may point at the
        // second, which has no twin until later. A target outside the subtree has no twin, and the
        // reference keeps it.
        for (RefBase* ref : references) {
            if (const auto twin = twins.find(ref->target()); twin != twins.end()) ref->retarget(*twin->second);
        }
        return root;
    }

private:
    std::unique_ptr<Object> copyNode(const Object& source) {
        auto node = std::make_unique<Object>(source.ownName);
        node->ownTag = source.ownTag;
        node->ownLayer = source.ownLayer;
        node->ownActive = source.ownActive;
        node->local = source.local;
        twins[&source] = node.get();
        for (const auto& component : source.attached) {
            // Skips a component that was removed alone. If the object itself is destroyed, its
            // components are copied all the same.
            if (!component->isDestroyed() || source.isDestroyed()) copyComponent(*component, *node);
        }
        for (const auto& child : source.childNodes) node->adopt(copyNode(*child));
        return node;
    }

    void copyComponent(Component& source, Object& node) {
        Component& twin = node.attach(source.type());
        twin.enabled = source.enabled;
        twins[&source] = &twin;
        for (const FieldInfo& field : source.type().fields) {
            // Fields that are not content, such as running state, keep the values the new
            // component was constructed with.
            if (!field.isContent) continue;
            void* value = field.locate(twin);
            field.ops->assign(value, field.locate(source));
            // Gathered from the twin's value, and after the assignment, since assigning may
            // replace the storage that holds the references.
            if (field.ops->visitRefs) field.ops->visitRefs(value, [this](RefBase& ref) { references.push_back(&ref); });
        }
    }

    std::unordered_map<const Entity*, Entity*> twins;
    std::vector<RefBase*> references;
};

namespace {

Object& enterAsRoot(std::unique_ptr<Object> object) {
    // Taken before the pointer is moved away; the object itself stays at the same address.
    Object& root = *object;
    std::vector<std::unique_ptr<Object>> roots;
    roots.push_back(std::move(object));
    World::current().enter(std::move(roots));
    return root;
}

}  // namespace

Object& scene::create(std::string name) {
    return enterAsRoot(std::make_unique<Object>(std::move(name)));
}

Object& scene::copy(const Object& source, Vec3 position, Quat rotation) {
    std::unique_ptr<Object> twin = Copier().copy(source);
    twin->setName(source.name() + "(Clone)");
    twin->setLocalPosition(position);
    twin->setLocalRotation(rotation);
    return enterAsRoot(std::move(twin));
}

Object& scene::copy(const Object& source) {
    // The copy has no parent, so the source's world pose becomes its local one: a source at (1, 0,
    // 0) under an unturned, unscaled parent at (5, 0, 0) is copied to (6, 0, 0).
    return copy(source, source.position(), source.rotation());
}

}  // namespace zel
