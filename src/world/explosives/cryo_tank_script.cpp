/*
 * Bursts with an effect and a sound, then sends a freezing hit to living enemies in range and,
 * slightly later, to players.
 */
#include "world/explosives/cryo_tank_script.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"
#include "world/parts.h"
#include "world/sounds.h"

namespace zel {

void CryoTankScript::burst() {
    spawnAt(soundTagBomb, position());
    if (isIgnitor) {
        spawnAt(ignitorEffectPrefab, position());
    } else {
        spawnAsAuthored(explosionEffectPrefab, position());
    }
    if (!sounds::audibleSource(object())) log::error("NO EXPLOSION SOUND!!");
    sounds::playIfIdle(object());
    after(enemyRingDelay, [this] { FreezeEnemiesOnRange(); });
    after(playerRingDelay, [this] { FreezePlayerOnRange(); });
}

void CryoTankScript::freezeCharacters(std::string_view tag) {
    for (const Ref<Object>& character : livingWithTag(tag)) {
        // Distance does not weaken the hit: with a bombRange of 10, a character at 2 and one at 9
        // get the same bombDamage.
        if (object().distanceTo(*character) <= bombRange) character->send(hits::freeze, bombDamage);
    }
}

}  // namespace zel
