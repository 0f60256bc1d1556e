#pragma once

#include "platform/audio.h"
#include "platform/render.h"
#include "world/machines/enemy_monitor.h"
#include "world/machines/machine_life_script.h"

namespace zel {

/// A heavy gun that shells distant enemies by itself, for as long as the player stands beside it.
class MountedCannonScript final : public Component {
public:
    static void describe(Type<MountedCannonScript>& type);

    Ref<Object> barrel;
    Ref<Object> mountBase;  ///< Carries the `MachineLifeScript`.
    std::string triggerTag = "Player";
    bool isEnabled = false;          ///< Manned.
    bool changeTagToTrigger = true;  ///< While manned it draws fire.
    Ref<Particles> muzzleFlashEffect;
    Ref<EnemyMonitor> enemyMonitor;
    float panSpeed = 4;
    float panUpdateSec = 1;
    float cannonMinRange = 30;
    float cannonMaxRange = 50;
    Ref<Object> cannonShellPrefab;
    float shellRange = 3;
    float shellExplodeDelay = 1.2f;  ///< Seconds of flight over half the greatest range.
    float cannonAccuracy = 2;        ///< Metres of scatter.
    float shootIntervalSec = 5;
    Sound cannonSound;
    Ref<Object> soundTagBomb;

private:
    void onCreate() override;
    void onStart() override { baseLookAtLerp = mountBase->position(); }
    void onFrame() override;
    void onTriggerStay(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    void checkTarget();
    void aim();
    void shoot();

    Ref<MachineLifeScript> baseLife;
    Vec3 barrelLerpValue{0};  ///< Where the barrel rests.
    Vec3 baseLookAtValue{0};
    Vec3 baseLookAtLerp{0};
    float targetDistance = 0;
    bool enemyDesKa = false;  ///< A target beyond the least range is known.
    bool shellSoundTagFirst = false;
    float timer_update = 0;
    float timer_shoot = 0;
};

}  // namespace zel
