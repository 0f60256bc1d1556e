#pragma once

#include "player/tags.h"
#include "state/mission/mission_tally.h"
#include "world/explosives/explosive.h"

namespace zel {

/// Barrels, gas tanks, mines, time bombs and shells: it hurts characters in three rings, and props in the innermost.
class C4EBombScript final : public Explosive {
public:
    static void describe(Type<C4EBombScript>& type);

    static inline int& gazTankExplosionsCount = tally.gazTankExplosionsCount;

    bool noSoundTag = false;

private:
    void burst() override;

    void KillEnemiesOnRange() { hurtCharacters(tags::body); }
    void KillPlayerOnRange() { hurtCharacters(tags::player); }
    void hurtCharacters(std::string_view tag);
    void DestroyObjectsOnRange();
    bool isInLineOfSight(const Object& target, std::string_view tag) const;
};

}  // namespace zel
