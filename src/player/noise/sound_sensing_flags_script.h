/*
 * Gives each kind of noise a template object and a method that spawns it at a given point. The
 * methods written out here hand the point and their own template straight to spawnAt and keep
 * nothing of the result, so a flag's behaviour and lifetime rest with its template. All the
 * methods are const: placing a flag changes no field of this component.
 */
#pragma once

#include "player/spawn.h"

namespace zel {

/// Leaves noise flags for the character on its object. A kind without a template makes no noise.
class SoundSensingFlagsScript final : public Component {
public:
    static void describe(Type<SoundSensingFlagsScript>& type);

    Ref<Object> soundFlagFootstep;
    Ref<Object> soundTagSmallObjects;
    Ref<Object> soundTagObjects;
    Ref<Object> soundTagHGun1;
    Ref<Object> soundTagHGun2;
    Ref<Object> soundTagShotGun;
    Ref<Object> soundtagSleeping;
    Ref<Object> soundtagObjectHit;

    void placetagFootstep(Vec3 point) const { spawnAt(soundFlagFootstep, point); }
    void placetagFootstepLoud(Vec3 point) const;
    void placetagSmallObjects(Vec3 point) const { spawnAt(soundTagSmallObjects, point); }
    void placetagObjects(Vec3 point) const { spawnAt(soundTagObjects, point); }
    void placetagHGun1(Vec3 point) const { spawnAt(soundTagHGun1, point); }
    void placetagHGun2(Vec3 point) const { spawnAt(soundTagHGun2, point); }
    void placetagShotGun(Vec3 point) const { spawnAt(soundTagShotGun, point); }
    void placetagSleeping(Vec3 point) const { spawnAt(soundtagSleeping, point); }
    void placetagObjectHit(Vec3 point) const { spawnAt(soundtagObjectHit, point); }
};

}  // namespace zel
