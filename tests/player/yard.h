#pragma once

#include "player/controls/rpg_character_control_script.h"
#include "state/game_data.h"
#include "support/test_run.h"

namespace zel {

/// The scene `player_yard`, past the camera's opening move, with 20 rounds of everything.
class Yard : public TestRun {
public:
    explicit Yard(int gun = guns::unarmed, int kind = ammo::standard) {
        script(fmt::format("setting ArmorItems_0 string buttons_Gun{}-", gun));
        for (const char* stock : {"GUN1", "GUN1_Tranq", "GUN2", "GUN3"}) {
            script(fmt::format("setting {}_TotalAmmo int 20", stock));
        }
        GameDataScript::selectedMissionString = "Training_9";
        run().loadNow("player_yard");
        script("wait 1.5");
        ammoSlot(gun).setState(kind);
        ammoSlot(gun).isOn = kind != ammo::standard;
    }

    RpgCharachterScript& player() { return component<RpgCharachterScript>("MainPlayer"); }
    RpgCharacterControlScript& controls() { return component<RpgCharacterControlScript>("_GAME_STATE"); }

    /// One who stands still on the Z axis, and whose armour stops exactly 3 points of each hit.
    LifeScript& enemy(float z, float yaw = 180, std::string_view more = "name: AI_Enemy") {
        const auto definition = "{{prefab: humanoid, at: [0, 0, {}], yaw: {}, life: 5000, armor: 3, {}}}";
        return *spawn(fmt::format(fmt::runtime(definition), z, yaw, more)).get<LifeScript>();
    }

    static float lost(const LifeScript& target) { return target.life - target.remainingLife; }
};

}  // namespace zel
