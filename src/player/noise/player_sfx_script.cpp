/*
 * Plays a body's gunshots, blows and steps through one audio source, and leaves noise flags for
 * the sounds that others may hear. playOver lays a sound over whatever is playing, while playAfter
 * takes over the source's clip and is used only once the source is free. Both set the volume of
 * the shared source. Gunfire and running leave their flags even when the sound is off, so muting
 * the game does not make the player quieter to enemies.
 */
#include "player/noise/player_sfx_script.h"

#include "player/weapons/guns.h"
#include "state/game_data.h"

namespace zel {
namespace {

constexpr int firstHardSurface = 2;

bool isWalkingPace(float delay) {
    return delay > 0.2f;
}

}  // namespace

void PlayerSFXScript::describe(Type<PlayerSFXScript>& type) {
    type.field("dryGun", &PlayerSFXScript::dryGun);
    type.field("handGun1", &PlayerSFXScript::handGun1);
    type.field("handGun2", &PlayerSFXScript::handGun2);
    type.field("shotGun3", &PlayerSFXScript::shotGun3);
    type.field("ak47Gun", &PlayerSFXScript::ak47Gun);
    type.field("gun1Silent", &PlayerSFXScript::gun1Silent);
    type.field("energyGun", &PlayerSFXScript::energyGun);
    type.field("empSound", &PlayerSFXScript::empSound);
    type.field("footStep1", &PlayerSFXScript::footStep1);
    type.field("footStep2", &PlayerSFXScript::footStep2);
    type.field("softStep1", &PlayerSFXScript::softStep1);
    type.field("meleeHit1", &PlayerSFXScript::meleeHit1);
    type.field("swishSound", &PlayerSFXScript::swishSound);
    type.field("gearChange", &PlayerSFXScript::gearChange);
    type.field("exclamation1", &PlayerSFXScript::exclamation1);
    type.field("skyEyeBeep", &PlayerSFXScript::skyEyeBeep);
}

void PlayerSFXScript::onCreate() {
    source = get<AudioSource>();
    soundSenseTag = get<SoundSensingFlagsScript>();
}

void PlayerSFXScript::onStart() {
    terrainTool = scene::find<TerrainTools>("Terrain");
}

void PlayerSFXScript::PlayGunFire(int gunNumber, int bulletNumber, bool enableBullet) {
    // With special bullets disabled the shot counts as a standard one, for the silencer test as
    // well as for the sound.
    const int kind = enableBullet ? bulletNumber : ammo::standard;
    if (isAudible()) source->pitch = 1;
    // A silenced shot ends here, before any flag is placed.
    if (isSilenced(gunNumber, kind)) return playOver(gun1Silent, 1);

    playShot(gunNumber, kind);
    if (!soundSenseTag) return;
    if (gunNumber == guns::pistol) soundSenseTag->placetagHGun1(position());
    if (gunNumber == guns::magnum) soundSenseTag->placetagHGun2(position());
    if (isLongGun(gunNumber)) soundSenseTag->placetagShotGun(position());
}

void PlayerSFXScript::playShot(int gun, int kind) {
    const bool isEnergy = kind == ammo::energyShot;
    switch (gun) {
        case guns::pistol: playOver(handGun1, 1); break;
        // Extra projectiles are heard as the same shot played several times at once, which makes
        // it louder: three for a triple shot.
        case guns::magnum: playOver(handGun2, 1, kind == ammo::tripleShot ? 3 : 1); break;
        case guns::shotgun: playOver(shotGun3, 1, kind == ammo::doubleShot || isEnergy ? 2 : 1); break;
        // Returns rather than breaks, so a rifle never adds the energy sound below.
        case guns::rifle: return playOver(ak47Gun, 1);
        default: return;
    }
    if (isEnergy) playOver(energyGun, 1);
}

void PlayerSFXScript::PlayMultiFire() {
    if (isAudible()) source->playOneShot(ak47Gun);
}

void PlayerSFXScript::PlayMeleeHit(float delay) {
    // The check also guarantees a source, which playAfter uses without testing.
    if (canPlayStep()) playAfter(meleeHit1, 1, delay);
}

void PlayerSFXScript::PlayFootStep(float delay) {
    if (source && source->isPlaying()) return;
    // With sound on, the busy source spaces the steps. Muted, nothing plays to hold the next call
    // back, so the timer does it; it ticks only in that case.
    if (!isAudible() && !stepCount.tick()) return;

    if (!isWalkingPace(delay) && soundSenseTag) {
        // The flag waits as long as the sound does, and takes the position where the body is by
        // then. Muted, there is no sound to match and it falls at once.
        after(isAudible() ? delay : 0, [this] { soundSenseTag->placetagFootstep(position()); });
    }
    if (!isAudible()) return;
    const bool isSoft = isOnSoftGround();
    const float runningVolume = isSoft ? 0.3f : 0.6f;
    // Walking is 0.1 on any ground. Running is 0.3 on soft ground and 0.6 on hard, so a delay of
    // exactly 0.2, which counts as running, gives one of the latter two.
    playAfter(isSoft ? softStep1 : footStep2, isWalkingPace(delay) ? 0.1f : runningVolume, delay);
}

void PlayerSFXScript::PlayLoudFootStep(float delay) {
    if (!canPlayStep()) return;
    if (soundSenseTag) after(delay, [this] { soundSenseTag->placetagFootstepLoud(position()); });
    playAfter(footStep1, 1, delay);
}

void PlayerSFXScript::PlayAIFootStep(float delay) {
    // Unlike the player's steps, these leave no flag, whatever the pace.
    if (canPlayStep()) playAfter(isOnSoftGround() ? softStep1 : footStep2, isWalkingPace(delay) ? 0.3f : 0.6f, delay);
}

bool PlayerSFXScript::isAudible() const {
    return GameDataScript::isSoundOn && source;
}

bool PlayerSFXScript::isOnSoftGround() const {
    // Without a terrain object all ground counts as hard.
    return terrainTool && terrainTool->GetMainTexture(position()) < firstHardSurface;
}

void PlayerSFXScript::playOver(Sound sound, float volume, int times) {
    if (!isAudible()) return;
    source->volume = volume;
    for (int count = 0; count < times; ++count) source->playOneShot(sound);
}

void PlayerSFXScript::playAfter(Sound sound, float volume, float delay) {
    source->volume = volume;
    source->setClip(sound);
    source->playDelayed(delay);
}

}  // namespace zel
