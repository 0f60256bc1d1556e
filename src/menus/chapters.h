#pragma once

#include "state/game_data.h"
#include "state/mission_keys.h"

namespace zel {

/// The selected chapter's place among `chapterKeys`, if it is one of them.
inline std::optional<int> selectedChapterIndex() {
    const auto known = std::ranges::find(chapterKeys, GameDataScript::selectedChapterString);
    if (known == chapterKeys.end()) return std::nullopt;
    return static_cast<int>(known - chapterKeys.begin());
}

}  // namespace zel
