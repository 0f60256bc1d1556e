#pragma once

#include "platform/audio.h"
#include "platform/step_timer.h"
#include "player/noise/sound_sensing_flags_script.h"
#include "player/noise/terrain_tools.h"

namespace zel {

/// The sounds of a body, through the one source on its object. Those that an enemy could hear leave noise flags.
class PlayerSFXScript final : public Component {
public:
    static void describe(Type<PlayerSFXScript>& type);

    Sound dryGun;
    Sound handGun1;
    Sound handGun2;
    Sound shotGun3;
    Sound ak47Gun;
    Sound gun1Silent;
    Sound energyGun;
    Sound empSound;
    Sound footStep1;  ///< Loud.
    Sound footStep2;
    Sound softStep1;
    Sound meleeHit1;
    Sound swishSound;
    Sound gearChange;
    Sound exclamation1;
    Sound skyEyeBeep;

    /// Leaves the gun's noise flag even with the sound off, unless the shot is silenced.
    void PlayGunFire(int gunNumber, int bulletNumber, bool enableBullet);
    void PlayMultiFire();
    void PlayDryGun() { playOver(dryGun, 1); }
    void PlayEmpEffect() { playOver(empSound, 1); }
    void PlayGearChange() { playOver(gearChange, 0.8f); }
    void PlaySwishEffect() { playOver(swishSound, 0.8f); }
    void PlaySkyEyeEffect() { playOver(skyEyeBeep, 1); }
    void PlayExclAlert() { playOver(exclamation1, 1); }

    // These wait for the source to fall silent, so calling them every frame paces them.
    void PlayMeleeHit(float delay);
    /// A delay above 0.2 is a walk, which nobody hears.
    void PlayFootStep(float delay);
    void PlayLoudFootStep(float delay);
    void PlayAIFootStep(float delay);

private:
    void onCreate() override;
    void onStart() override;

    bool isAudible() const;
    bool canPlayStep() const { return isAudible() && !source->isPlaying(); }
    bool isOnSoftGround() const;
    void playOver(Sound sound, float volume, int times = 1);
    void playAfter(Sound sound, float volume, float delay);
    void playShot(int gun, int kind);

    Ref<AudioSource> source;
    Ref<SoundSensingFlagsScript> soundSenseTag;
    Ref<TerrainTools> terrainTool;
    StepTimer stepCount{9};  ///< Paces the noise of running while the sound is off.
};

}  // namespace zel
