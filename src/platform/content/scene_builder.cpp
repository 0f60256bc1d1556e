/*
 * Builds objects from scene and prefab definitions. buildIn() expands a definition into layers,
 * creates one object, and has applyDefinition() apply the layers from the outermost base to the
 * instance, so that later ones override earlier ones. A prefab instance opens its own scope for
 * ids, linked to the surrounding one. Plain field values are read at once, while fields that refer
 * to objects are queued in `references`, so finish() has to run after building.
 */
#include "platform/content/scene_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/content/parameters.h"
#include "platform/run.h"

namespace zel {
namespace {

constexpr int deepestNesting = 64;
constexpr int layerCount = 32;

/// Keys that `buildIn` and `applyDefinition` read themselves.
bool isStructural(std::string_view key) {
    return key == "id" || key == "on" || key == "children" || key == "override" || key == "face";
}

[[noreturn]] void failUnknownKey(std::string_view key, const Data& value) {
    std::vector<std::string> valid = Run::current().types().names();
    valid.insert(valid.end(), {"name", "id", "tag", "layer", "active", "at", "yaw", "rotation", "face", "scale", "on",
                               "prefab", "params", "children", "override"});
    value.fail(fmt::format("unknown key, parameter or component '{}'{}", key, suggestNearest(key, valid)));
}

}  // namespace

void SceneBuilder::buildScene(const Data& definition) {
    for (const DefinitionLayer& layer : expandInheritance(definition, "extends", "scenes")) {
        layer.definition.allowKeys({"extends", "params", "objects", "override"});
        const Data objects = layer.definition["objects"];
        for (const Data& object : objects.items()) build(object);
        // Runs once this layer's objects exist, since the paths must resolve. Base scenes come
        // first in the chain, so a scene can also override what it inherits.
        applyOverrides(nullptr, layer.definition["override"], scopes.front());
    }
}

Object& SceneBuilder::build(const Data& definition, Object* parent) {
    return buildIn(scopes.front(), definition, parent);
}

Object& SceneBuilder::buildIn(Scope& scope, const Data& definition, Object* parent) {
    // Counts nested calls and compares no names, so a prefab that contains itself is stopped at
    // the 65th level.
    if (++depth > deepestNesting) definition.fail("a prefab contains itself");
    const std::vector<DefinitionLayer> chain = expandInheritance(definition, "prefab", "prefabs");
    const Data& own = chain.back().definition;

    // Walks from the instance towards the base, so the most specific `on` decides. Without a
    // parent there is nothing to search, and `on` has no effect.
    for (auto layer = chain.rbegin(); layer != chain.rend() && parent; ++layer) {
        const Data on = layer->definition["on"];
        if (!on) continue;
        Object* const holder = findWithin(*parent, on.text());
        if (!holder) on.fail(fmt::format("{} has no node '{}'", parent->path(), on.text()));
        parent = holder;
        break;
    }
    const Data id = own["id"];
    // The instance is last in the chain, so `size() - 2` is its direct prefab, whose name is
    // preferred even to an id. A `name` key can still replace it when the layers are applied.
    std::string name = chain.size() > 1 ? chain[chain.size() - 2].name : (id ? id.text() : "Object");
    Object& object = parent ? parent->addChild(name) : *roots.emplace_back(std::make_unique<Object>(name));
    // The id goes into the surrounding scope, where siblings can use it, and is declared before
    // the children are built, so they can use it too.
    if (id) declareId(scope, id.text(), object, id);

    if (chain.size() > 1) {
        // A deque that grows at its end leaves its elements in place. The pointers to scopes in
        // `instanceScopes`, in inner scopes and in pending references depend on that.
        Scope& inner = scopes.emplace_back(Scope{&scope, &object});
        instanceScopes[&object] = &inner;
        // The prefab's layers use the inner scope, so two instances can hold the same ids. The
        // instance's own keys were written outside the prefab and are applied with the outer
        // scope.
        for (std::size_t level = 0; level + 1 < chain.size(); ++level) {
            applyDefinition(object, chain[level].definition, inner);
        }
    }
    applyDefinition(object, own, scope);
    --depth;
    return object;
}

void SceneBuilder::applyDefinition(Object& object, const Data& definition, Scope& scope) {
    for (const auto& [key, value] : definition.entries()) {
        if (!isStructural(key)) applyKey(object, key, value, scope);
    }
    // Waits until the other keys are applied, because the direction depends on the position set by
    // `at`, and a `yaw` read afterwards would undo the turn.
    if (const Data face = definition["face"]) {
        object.setRotation(fromYaw(headingOf(locate(face, true, scope) - object.position())));
    }
    const Data children = definition["children"];
    for (const Data& child : children.items()) buildIn(scope, child, &object);
    // Comes last so that the paths can reach the children built just above.
    applyOverrides(&object, definition["override"], scope);
}

void SceneBuilder::applyKey(Object& object, const std::string& key, const Data& value, Scope& scope) {
    if (key == "name") {
        object.setName(value.text());
    } else if (key == "tag") {
        object.setTag(value.text());
    } else if (key == "layer") {
        if (value.as<int>() < 0 || value.as<int>() >= layerCount) value.fail("a layer is a number from 0 to 31");
        object.setLayer(value.as<int>());
    } else if (key == "active") {
        object.ownActive = value.as<bool>();
    } else if (key == "at") {
        const Vec3 place = locate(value, !object.parentNode, scope);
        // A scalar names another object, whose world position is used; written numbers are
        // relative to the parent.
        value.isScalar() ? object.setPosition(place) : object.setLocalPosition(place);
    } else if (key == "yaw") {
        object.setLocalRotation(fromYaw(value.as<float>()));
    } else if (key == "rotation") {
        object.setLocalEulerAngles(value.as<Vec3>());
    } else if (key == "scale") {
        object.setLocalScale(value.as<Vec3>());
    } else {
        applyComponent(object, key, value, scope);
    }
}

void SceneBuilder::applyComponent(Object& object, const std::string& key, const Data& fields, Scope& scope) {
    // The part from `#` on merely tells components of one type apart: `Light#2` looks up the type
    // `Light` but stays a key of its own in `componentsByKey`.
    const TypeInfo* type = Run::current().types().find(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->create) failUnknownKey(key, fields);

    // A reference to the map's slot, which is null on first use. A later layer with the same key
    // finds the component there and changes it instead of attaching another. The slot stays in
    // place even if onBuild() builds objects that add more slots.
    Component*& component = componentsByKey[{&object, key}];
    if (fields.isScalar() && fields.text() == "remove") {
        if (!component) fields.fail(fmt::format("{} has no {} to remove", object.path(), key));
        std::erase_if(object.attached, [&](const auto& each) { return each.get() == component; });
        // An empty slot lets a later layer attach a new component under the same key.
        component = nullptr;
        return;
    }
    if (!component) component = &object.attach(*type);
    for (const auto& [name, value] : fields.entries()) applyField(*component, name, value, scope);
    try {
        // Runs again for each layer that mentions the component, after that layer's plain fields
        // are set. Fields that refer to objects are still unbound at this point.
        component->onBuild(*this);
    } catch (const ContentError& error) {
        // A component that looks up a bare name, such as a model's, no longer knows where it was written.
        const std::string nowhere = Data().place() + ": ";
        const std::string_view message = error.what();
        if (message.starts_with(nowhere)) fields.fail(message.substr(nowhere.size()));
        throw;
    }
}

void SceneBuilder::applyField(Component& component, const std::string& name, const Data& value, Scope& scope) {
    if (name == "enabled") {
        component.enabled = value.as<bool>();
        return;
    }
    const FieldInfo* field = component.type().findField(name);
    if (!field || !field->isContent) {
        std::vector<std::string> valid;
        for (const FieldInfo& each : component.type().fields) {
            if (each.isContent) valid.push_back(each.name);
        }
        value.fail(fmt::format("{} has no field '{}'{}", component.type().name, name, suggestNearest(name, valid)));
    }
    // The object referred to may be written further down, so binding waits for finish(). The scope
    // is kept because ids are looked up from where the value was written.
    if (field->ops->visitRefs) {
        references.push_back({component, field, value, &scope});
    } else if (value) {
        field->ops->read(field->locate(component), value, {});
    }
}

void SceneBuilder::applyOverrides(Object* owner, const Data& overrides, Scope& scope) {
    for (const auto& [path, changes] : overrides.entries()) {
        if (changes["prefab"]) changes.fail("an override cannot change the prefab");
        // Starting with `./` ties the path to the owner: `wheel/hub` becomes `./wheel/hub`. A
        // scene has no owner, so its paths are searched among ids and roots.
        applyDefinition(resolvePath(owner ? "./" + path : path, changes, owner, scope), changes, scope);
    }
}

void SceneBuilder::addId(const std::string& id, Object& object, const Data& definedAt) {
    declareId(scopes.front(), id, object, definedAt);
}

void SceneBuilder::declareId(Scope& scope, const std::string& id, Object& object, const Data& definedAt) {
    // Ids have to be unique within one scope only. An inner scope may repeat an outer id and then
    // hides it.
    if (!scope.ids.emplace(id, &object).second) definedAt.fail(fmt::format("the id '{}' is used twice", id));
}

}  // namespace zel
