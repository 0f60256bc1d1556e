/*
 * Converts between a chapter with a mission number, the stored keys, and the name of the scene.
 */
#include "state/mission_keys.h"

namespace zel {

MissionKeys MissionKeys::of(std::string_view chapter, int number) {
    const auto has = [&](std::string_view word) { return chapter.find(word) != chapter.npos; };
    const char* const prefix = has("Chalenge") ? "Chalenge_" : has("Training") ? "Training_" : "Mission_";
    return {std::string(chapter), prefix + std::to_string(number)};
}

std::optional<MissionKeys> MissionKeys::ofScene(std::string_view sceneName) {
    // Searches by building each name with sceneName, so both directions follow one rule.
    // "Mission_21" finds nothing, since the numbers end at 20.
    for (const std::string_view chapter : chapterKeys) {
        for (int number = 1; number <= missionsPerChapter; ++number) {
            if (MissionKeys keys = of(chapter, number); keys.sceneName() == sceneName) return keys;
        }
    }
    return std::nullopt;
}

std::string MissionKeys::sceneName() const {
    // These two chapters can use the bare mission key because their prefixes differ: "Training_7"
    // and "Mission_7", against "Chapter2-Mission_7".
    return chapter == "Training" || chapter == "Chapter1" ? mission : chapter + "-" + mission;
}

}  // namespace zel
