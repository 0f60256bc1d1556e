/*
 * Copies the prefab of the given index to each summon point, and shows and sounds the point for
 * two seconds. The timed form only puts off the same call, so the index is checked against the
 * list as it is when the delay ends.
 */
#include "ai/bosses/summon_enemies.h"

#include "world/sounds.h"

namespace zel {

namespace {

constexpr float flashSeconds = 2;

}  // namespace

void SummonEnemies::describe(Type<SummonEnemies>& type) {
    type.field("prefabToSummon", &SummonEnemies::prefabToSummon);
    type.field("summonTransforms", &SummonEnemies::summonTransforms);
}

void SummonEnemies::SummonGroup(int objIndex) {
    if (objIndex < 0 || objIndex >= std::ssize(prefabToSummon)) return;
    for (const Ref<Object>& point : summonTransforms) {
        scene::copy(*prefabToSummon[static_cast<std::size_t>(objIndex)], point->position(), point->rotation());
        point->setActive(true);
        sounds::play(*point);
        // The callback holds its own copy of the reference, because the loop's variable is gone by
        // the time it runs.
        after(flashSeconds, [point] { point->setActive(false); });
    }
}

void SummonEnemies::SummonGroupTimed(float timeSec, int objIndex) {
    after(timeSec, [this, objIndex] { SummonGroup(objIndex); });
}

}  // namespace zel
