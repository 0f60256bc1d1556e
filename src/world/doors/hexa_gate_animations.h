#pragma once

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/render.h"

namespace zel {

/// The hexagonal gate, whose two portals come alive as it finishes opening.
class HexaGateAnimations final : public Component {
public:
    static void describe(Type<HexaGateAnimations>& type);

    Ref<Lamp> gateLight;
    Ref<Particles> mainPowerEffects;
    Ref<Object> portalTransform;  ///< The disc, whose width drives the light.
    Ref<Object> portFront;
    Ref<Object> portBack;
    Sound openingSound;
    Sound closingSound;
    int debugOpen = 0;  ///< 1 opens the gate in the next frame, 3 closes it.

    bool isOpen = false;

    // Both are ignored while the gate moves.
    void AnimOpen() { move(ANIM_OPEN); }
    void AnimClose() { move(ANIM_CLOSE); }

private:
    static constexpr std::string_view ANIM_OPEN = "Open";
    static constexpr std::string_view ANIM_CLOSE = "Close";

    void onFrame() override;
    void move(std::string_view clip);
    void obeyDebugSwitch();
    void setPowered(bool on);
    void accompany(const Sound& sound);

    bool isTransitionSoundPlaying = false;
};

}  // namespace zel
