/*
 * Sends a sleep hit of zero damage to the victim at the start.
 */
#include "world/scripted/sleep_spell.h"

#include "player/life/hit_messages.h"

namespace zel {

void SleepSpell::onStart() {
    if (victim) victim->object().send(hits::sleep, 0.0f);
}

}  // namespace zel
