#pragma once

#include <array>

#include "missions/mission_table.h"

namespace zel {

/// A mission as its chapter's `table.cpp` writes it down.
struct MissionRow {
    std::string_view title;
    std::string_view stars;  ///< The difficulty as it is shown.
    float timeSecBonusLimit;
    int timeBonusTP;
    int numOfEnemies;
    ExitAtStart exit;
    std::optional<float> fogDensity;
    std::string_view briefing;
    std::string_view heading = {};  ///< The briefing's first line, where it does not follow from the title.
    int closingLineBreaks = 0;      ///< Where the briefing ends otherwise than its chapter's.
};

using ChapterRows = std::array<MissionRow, missionsPerChapter>;

constexpr std::nullopt_t sceneFog = std::nullopt;

extern const ChapterRows trainingRows;
extern const ChapterRows chapter1Rows;
extern const ChapterRows chapter2Rows;
extern const ChapterRows chapter3Rows;
extern const ChapterRows chapter4Rows;

}  // namespace zel
