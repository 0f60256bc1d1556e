#pragma once

#include "state/scenery/player_zone.h"

namespace zel {

/// A zone with a fog density of its own.
class FogControlScript final : public PlayerZone {
public:
    static void describe(Type<FogControlScript>& type);

private:
    void onStart() override;
    void onLateFrame() override;
};

/// Removes a touch hint when the game is played with a pad or keys.
class DisableSpriteRenOnWake final : public Component {
    void onStart() override;
};

class HideOnWakeScript final : public Component {
public:
    static void describe(Type<HideOnWakeScript>& type);

    std::string importantNote = "Put note here";  ///< For the level designer.

private:
    void onCreate() override { object().setActive(false); }
};

class LookAtTestScript final : public Component {
public:
    static void describe(Type<LookAtTestScript>& type);

    Ref<Object> lookAtObject;

private:
    void onFrame() override { object().lookAt(lookAtObject->position()); }
};

}  // namespace zel
