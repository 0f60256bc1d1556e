#pragma once

#include "player/body/clips.h"
#include "player/life/hit_messages.h"

namespace zel {

/// The rooted part of a plant that has a life: it shudders at every hit, and wilts at its death.
class PlantBed final : public Component {
public:
    static void describe(Type<PlantBed>& type) {
        using namespace reactions;
        for (const auto hit : {bullet, bulletStrong, cannon, melee, meleeStrong, emp, freeze, backToIdle}) {
            type.message(hit, &PlantBed::shudder);
        }
        type.message(dead, &PlantBed::wilt);
    }

private:
    void shudder() {
        clips().fadeToOnce("Hit", 0.05f);
        clips().thenLoop("Idle", ClipPlayer::usualFade);
    }
    void wilt() { clips().playOnce("Death"); }

    ClipPlayer clips() const { return ClipPlayer(get<Animation>()); }
};

}  // namespace zel
