/*
 * Builds the registry of component types once, selects a mission before its scene is loaded, and
 * turns a size text into numbers.
 */
#include "app/game.h"

#include <cstdio>

#include "ai/types.h"
#include "menus/types.h"
#include "missions/types.h"
#include "player/types.h"
#include "state/game_data.h"
#include "state/mission_keys.h"
#include "state/types.h"
#include "world/types.h"

namespace zel {

const Registry& gameTypes() {
    static const Registry all = [] {
        Registry types;
        addPlatformTypes(types);
        addStateTypes(types);
        addPlayerTypes(types);
        addWorldTypes(types);
        addAiTypes(types);
        addMissionTypes(types);
        addMenuTypes(types);
        return types;
    }();
    return all;
}

void startInScene(Run& run, std::string_view sceneName) {
    // A scene without mission keys leaves the selection as it was.
    if (const std::optional<MissionKeys> keys = MissionKeys::ofScene(sceneName)) {
        GameDataScript::selectedChapterString = keys->chapter;
        GameDataScript::selectedMissionString = keys->mission;
    }
    // On the usual road the title scene's switches read these.
    GameDataScript::GetSound();
    GameDataScript::GetMusic();
    run.loadNow(sceneName);
}

std::optional<glm::ivec2> parseScreenSize(std::string_view text) {
    constexpr int largestSide = 8192;
    glm::ivec2 size;
    char surplus = 0;
    // The `%c` catches whatever follows the height: "1280x720p" fills three values and is refused.
    // At most five characters are read per number, which keeps both within an int.
    if (std::sscanf(std::string(text).c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) != 2) return std::nullopt;
    // Clamping changes a size that has a side outside 1 to 8192, so "0x720" fails here.
    if (size != glm::clamp(size, 1, largestSide)) return std::nullopt;
    return size;
}

}  // namespace zel
