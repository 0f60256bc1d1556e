#pragma once

#include "player/tags.h"
#include "world/explosives/explosive.h"

namespace zel {

/// An explosive that freezes everyone within its range, walls or not, and leaves props alone.
class CryoTankScript final : public Explosive {
public:
    static void describe(Type<CryoTankScript>& type) { type.inherit<Explosive>(); }

    CryoTankScript() { bombDamage = 10; }

private:
    void burst() override;
    void FreezeEnemiesOnRange() { freezeCharacters(tags::body); }
    void FreezePlayerOnRange() { freezeCharacters(tags::player); }
    void freezeCharacters(std::string_view tag);
};

}  // namespace zel
