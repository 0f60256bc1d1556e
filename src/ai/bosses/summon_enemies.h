#pragma once

#include "platform/scene.h"

namespace zel {

/// Makes a creature appear at each of its points, which light up and sound for a moment.
class SummonEnemies final : public Component {
public:
    static void describe(Type<SummonEnemies>& type);

    std::vector<Ref<Object>> prefabToSummon;
    std::vector<Ref<Object>> summonTransforms;

    /// An index beyond the list summons nothing.
    void SummonGroup(int objIndex);
    void SummonGroupTimed(float timeSec, int objIndex);
};

}  // namespace zel
