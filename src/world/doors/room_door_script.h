#pragma once

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"

namespace zel {

/// A door that opens on a rule's order, or for someone whom it knows and who waits before it.
class RoomDoorScript final : public Component {
public:
    static void describe(Type<RoomDoorScript>& type);

    std::vector<std::string> openTriggerNames;
    float playSpeed = 1;
    bool isOpen = false;
    Ref<Animation> doorAnim;
    Sound openSound;
    Sound closeSound;
    bool nonClosable = false;

    void OpenDoor() { swing(true); }

private:
    void onTriggerStay(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;
    void swing(bool open);

    float timer_collision = 0;
};

}  // namespace zel
