#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

constexpr std::array<std::string_view, 5> chapterKeys{"Training", "Chapter1", "Chapter2", "Chapter3", "Chapter4"};
constexpr int missionsPerChapter = 20;

/// What a mission is known by.
struct MissionKeys {
    std::string chapter;  ///< "Chapter3"
    std::string mission;  ///< "Mission_7"

    /// The mission of that number, from 1.
    static MissionKeys of(std::string_view chapter, int number);
    /// Nothing for a scene that is not a mission.
    static std::optional<MissionKeys> ofScene(std::string_view sceneName);

    std::string sceneName() const;
};

}  // namespace zel
