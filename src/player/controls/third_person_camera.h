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

    Ref<RpgCharacterControlScript> controlScript;
    Ref<Line> targetTrail;
    /// Where the camera lost sight of him, from his feet and in its own axes. Testing from there until he shows again
    /// keeps it from swinging in and out round the obstacle.
    std::optional<Vec3> hiddenFrom;
};

}  // namespace zel
