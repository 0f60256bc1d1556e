#pragma once

#include "platform/physics.h"

namespace zel {

/// A gate that opens as someone enters its volume, and shuts as the first of them leaves.
class SecurityGate : public Component {
public:
    static void describe(Type<SecurityGate>& type);

    bool isHighSecurity = true;  ///< Opens only for soldiers, and for objects with "AI_Gate" in their name.

    void OpenDoor() { setOpen(true); }
    void CloseDoor() { setOpen(false); }

private:
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;
    bool admits(const Object& passer) const;
    void setOpen(bool open);
    virtual void move(bool open) = 0;

    bool isOpen = false;
};

/// Two leaves that slide apart.
class GateDualTriggerScript final : public SecurityGate {
public:
    static void describe(Type<GateDualTriggerScript>& type);

    Ref<Object> gateDualObject;  ///< Has the clips and the sound.

private:
    void move(bool open) override;
};

/// One leaf that lifts.
class GateTriggerScript final : public SecurityGate {
public:
    static void describe(Type<GateTriggerScript>& type);

    Ref<Object> gateObject;  ///< Has the clips and the sound.

private:
    void move(bool open) override;
};

}  // namespace zel
