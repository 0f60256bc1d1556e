#pragma once

#include "platform/physics.h"

namespace zel {

/// Activates objects once, when someone whom it knows by name enters.
class EnableObjectsTrigger final : public Component {
public:
    static void describe(Type<EnableObjectsTrigger>& type);

    std::vector<Ref<Object>> objectsToEnable;
    std::vector<std::string> triggerNames;
    bool isTriggered = false;  ///< Clear it to let the trigger fire again.

private:
    void onStart() override { isTriggered = false; }
    void onTriggerEnter(const Collider& other) override;
};

/// Deactivates whatever enters.
class DisableObjectTrigger final : public Component {
    void onTriggerEnter(const Collider& other) override;
};

/// Keeps its children active while the player is inside.
class ChildObjectEnabler final : public Component {
public:
    static void describe(Type<ChildObjectEnabler>& type);

    std::string playerName = "MainPlayer";
    bool isEnabled = false;

private:
    void onTriggerStay(const Collider& other) override { switchChildren(other, true); }
    void onTriggerExit(const Collider& other) override { switchChildren(other, false); }
    void switchChildren(const Collider& visitor, bool on);
};

/// Logs the props that its object leans on.
class PushingRigidBody final : public Component {
    void onCollisionStay(const Contact& contact) override;
};

}  // namespace zel
