#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/message.h"
#include "platform/scene/ref.h"

namespace zel {

class Component;
struct TypeInfo;

namespace layers {
constexpr int scenery = 0;
constexpr int ignoreRays = 2;  ///< Volumes that must not stop shots or sight.
/// Keeps the camera out of what it would film from inside, such as a canopy. Only rays that ask for it meet it.
constexpr int cameraVolumes = 3;
constexpr int interface = 5;  ///< Drawn by the HUD camera. In content, children inherit this one layer.
constexpr int props = 8;      ///< Solid things that are not scenery, which the camera looks through.
constexpr int vehicleStop = 9;
constexpr int player = 10;
constexpr int characters = 11;
constexpr int suit = 13;
}  // namespace layers

/// A named node of the scene with a pose, children and components.
class Object final : public Entity {
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& name() const { return ownName; }
    void setName(std::string name);
    bool nameContains(std::string_view text) const { return ownName.find(text) != std::string::npos; }
    const std::string& tag() const { return ownTag; }
    void setTag(std::string tag);
    int layer() const { return ownLayer; }
    void setLayer(int layer);
    /// From the root: "/HUDCamera/PausePanel".
    std::string path() const;

    // Activation and life.

    /// The object's own flag.
    bool activeSelf() const { return ownActive; }
    /// In the scene, not destroyed, and active together with every ancestor.
    bool isActive() const { return active; }
    void setActive(bool on);
    /// Sets the own flag of this object and of everything below it.
    void setActiveRecursively(bool on);
    /// Takes effect, with all children, at the next removal point, or at the first one after the scaled delay.
    void destroy(float delaySeconds = 0);
    /// This object's root survives scene loads.
    void keepAcrossScenes();

    // Hierarchy.

    Ref<Object> parent() const { return parentNode; }
    Object& root();
    /// True for the object itself too.
    bool isWithin(const Object& ancestor) const;
    /// Keeps the world pose. An empty parent makes the object a root.
    void setParent(const Ref<Object>& newParent);
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> children() const;
    int childCount() const { return static_cast<int>(childNodes.size()); }
    /// By a path of names below this object, active or not.
    Ref<Object> child(std::string_view relativePath) const;
    /// The first of that name at any depth, active or not.
    Ref<Object> descendant(std::string_view name) const;
    /// This object and everything below it, parents first. `visitor` must not change the hierarchy.
    void visit(const std::function<void(Object&)>& visitor);
    /// For components that bring nodes of their own, such as a model's bones.
    Object& addChild(std::string name);

    // Pose. Local values read back exactly as set.

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEulerAngles() const { return toEuler(local.rotation); }
    Vec3 localScale() const { return local.scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 angles) { setLocalRotation(fromEuler(angles)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return worldPose().position; }
    Quat rotation() const { return worldPose().rotation; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// The product of the scales from the root down; there is no skew.
    Vec3 scale() const { return worldPose().scale; }
    Mat4 matrix() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 angles) { setRotation(fromEuler(angles)); }

    Vec3 forward() const { return rotation() * axisForward; }
    Vec3 right() const { return rotation() * axisRight; }
    Vec3 up() const { return rotation() * axisUp; }
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;
    float distanceTo(const Object& other) const { return distance(position(), other.position()); }
    /// Does nothing when the point is where the object stands.
    void lookAt(Vec3 point);
    /// By Euler angles about the object's own axes.
    void rotate(Vec3 angles) { setLocalRotation(local.rotation * fromEuler(angles)); }

    // Components. `T` may be a base class or an interface.

    template <class T>
    Ref<T> get() const;
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> getAbove() const;
    /// On this object or below it, active or not, parents first.
    template <class T>
    std::vector<Ref<T>> getAllBelow();
    template <class T>
    Ref<T> getBelow();
    /// On an active object the new component is created and enabled at once.
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeid(T)));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return attached; }

    // Messages. An object that is not active gets none.

    void send(std::string_view message, const Argument& argument = {}, Receiver receiver = Receiver::required);
    void send(std::string_view message, Receiver receiver) { send(message, {}, receiver); }
    /// To this object and its active descendants.
    void broadcast(std::string_view message, const Argument& argument = {}, Receiver receiver = Receiver::required);
    void broadcast(std::string_view message, Receiver receiver) { broadcast(message, {}, receiver); }
    /// Runs a callback on each component, enabled or not, containing faults. For the platform's events.
    void notify(const std::function<void(Component&)>& callback);

private:
    friend class World;
    friend class SceneBuilder;
    friend class Copier;

    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    const Pose& worldPose() const {
        if (poseIsStale) refreshPose();
        return cachedWorld;
    }
    void refreshPose() const;
    void invalidatePose();
    Component& add(const std::type_info& type);
    Component& attach(const TypeInfo& type);
    Object& adopt(std::unique_ptr<Object> child);
    bool deliver(std::string_view message, const Argument& argument);

    std::string ownName;
    std::string ownTag = "Untagged";
    int ownLayer = layers::scenery;
    bool ownActive = true;
    bool active = false;
    bool inScene = false;  ///< False for templates, and for a scene that is still being built.
    bool kept = false;
    mutable bool poseIsStale = true;
    Pose local;
    mutable Pose cachedWorld;
    Object* parentNode = nullptr;
    std::vector<std::unique_ptr<Object>> childNodes;
    std::vector<std::unique_ptr<Component>> attached;
};

}  // namespace zel
