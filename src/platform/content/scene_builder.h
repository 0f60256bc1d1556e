#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/type.h"

namespace zel {

/// Turns scene and prefab definitions into objects that are not in the scene yet, so that a broken file changes
/// nothing. docs/content.md describes the format. Everything here throws `ContentError`.
class SceneBuilder {
public:
    /// Gives the world position of a place written as two numbers.
    using CellLocator = std::function<Vec3(Vec2 cell)>;

    void buildScene(const Data& definition);
    /// Binds the references and hands over the roots.
    std::vector<std::unique_ptr<Object>> finish();

    // For `Component::onBuild`.

    /// Builds an object from its definition; as a root when there is no parent.
    Object& build(const Data& definition, Object* parent = nullptr);
    /// Lets the scene's definitions refer to `object`, and place things at it, by `id`.
    void addId(const std::string& id, Object& object, const Data& definedAt);
    void setCellLocator(CellLocator locator) { locateCell = std::move(locator); }
    /// The world position of a place written as for a root: an id, a site mark, a cell or three numbers.
    Vec3 positionOf(const Data& place) { return locate(place, true, scopes.front()); }

private:
    /// The ids of a scene, or of one instance of a prefab.
    struct Scope {
        Scope* outer = nullptr;
        Object* root = nullptr;
        std::map<std::string, Object*, std::less<>> ids;
    };

    struct PendingReference {
        Ref<Component> component;
        const FieldInfo* field;
        Data value;
        Scope* scope;
    };

    Object& buildIn(Scope& scope, const Data& definition, Object* parent);
    void applyDefinition(Object& object, const Data& definition, Scope& scope);
    void applyKey(Object& object, const std::string& key, const Data& value, Scope& scope);
    void applyComponent(Object& object, const std::string& key, const Data& fields, Scope& scope);
    void applyField(Component& component, const std::string& name, const Data& value, Scope& scope);
    void applyOverrides(Object* owner, const Data& overrides, Scope& scope);
    void declareId(Scope& scope, const std::string& id, Object& object, const Data& definedAt);

    Vec3 locate(const Data& place, bool isForRoot, Scope& scope);
    Object& resolve(const Data& reference, Object& self, Scope& scope);
    Object& resolvePath(std::string_view path, const Data& usedAt, Object* self, Scope& scope);
    Object* findId(std::string_view id, Scope& scope) const;
    Object* findWithin(Object& owner, std::string_view name) const;
    Object* findRoot(std::string_view name) const;

    std::vector<std::unique_ptr<Object>> roots;
    std::deque<Scope> scopes{Scope{}};
    std::map<const Object*, Scope*> instanceScopes;
    std::map<std::pair<const Object*, std::string>, Component*> componentsByKey;
    std::vector<PendingReference> references;
    int depth = 0;
    CellLocator locateCell;
};

}  // namespace zel
