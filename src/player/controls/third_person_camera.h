#pragma once

#include "player/controls/rpg_character_control_script.h"

namespace zel {

/// Pulls the camera in while something hides the player from it.
class ThirdPersonCamera final : public Component {
public:
    static void describe(Type<ThirdPersonCamera>& type);

    Ref<Object> lookPoint;
    bool showDebugTargetTrail = true;

private:
    void onStart() override;
    void onStep() override;
    bool isPlayerInSight();

    Ref<RpgCharacterControlScript> controlScript;
    Ref<Line> targetTrail;
};

}  // namespace zel
