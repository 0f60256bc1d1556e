#pragma once

#include <span>

#include "state/services/game_ids.h"

namespace zel {

struct Achievement {
    GameIds::Id id;
    const char* title;
    const char* description;
    int reward;
    bool (*isEarned)();
};

/// In the order in which they are checked.
std::span<const Achievement> allAchievements();

}  // namespace zel
