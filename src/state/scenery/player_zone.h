#pragma once

#include "platform/physics.h"

namespace zel {

/// A trigger volume that makes some level glide to one value when the player enters, and to another when he leaves.
class PlayerZone : public Component {
public:
    static void describe(Type<PlayerZone>& type) { type.field("playerName", &PlayerZone::playerName); }

    std::string playerName = "MainPlayer";
    float insideValue = 0;
    float outsideValue = 0;

protected:
    float glided(float level) const { return lerp(level, target, time::delta()); }

    float target = 0;

private:
    void onTriggerEnter(const Collider& other) override {
        if (other.name() == playerName) target = insideValue;
    }
    void onTriggerExit(const Collider& other) override {
        if (other.name() == playerName) target = outsideValue;
    }
};

}  // namespace zel
