/*
 * Lets a body drop noise flags by copying one template per kind of noise; the flags then do the
 * telling themselves.
 */
#include "player/noise/sound_sensing_flags_script.h"

#include "player/noise/sound_flag_expire_script.h"

namespace zel {

void SoundSensingFlagsScript::describe(Type<SoundSensingFlagsScript>& type) {
    type.field("soundFlagFootstep", &SoundSensingFlagsScript::soundFlagFootstep);
    type.field("soundTagSmallObjects", &SoundSensingFlagsScript::soundTagSmallObjects);
    type.field("soundTagObjects", &SoundSensingFlagsScript::soundTagObjects);
    type.field("soundTagHGun1", &SoundSensingFlagsScript::soundTagHGun1);
    type.field("soundTagHGun2", &SoundSensingFlagsScript::soundTagHGun2);
    type.field("soundTagShotGun", &SoundSensingFlagsScript::soundTagShotGun);
    type.field("soundtagSleeping", &SoundSensingFlagsScript::soundtagSleeping);
    type.field("soundtagObjectHit", &SoundSensingFlagsScript::soundtagObjectHit);
}

// Shares the footstep template, so a loud step is still a minor noise that stays on its floor,
// only with a wider reach.
void SoundSensingFlagsScript::placetagFootstepLoud(Vec3 point) const {
    constexpr float loudStepRange = 19;
    if (const Ref<Object> flag = spawnAt(soundFlagFootstep, point)) {
        // Changes this copy alone, and has to come before the flag's onStart, which uses the range
        // to clear and tell.
        flag->get<SoundFlagExpireScript>()->audibleRange = loudStepRange;
    }
}

}  // namespace zel
