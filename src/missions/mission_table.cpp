/*
 * Builds the campaign's missions once, on first request, and answers lookups from that list. Each
 * terse row is merged with the formatting and sequel of its chapter into a full `MissionInfo`,
 * chapter after chapter. Lookup is by arithmetic, not by search, so the chapters in `expandAll`
 * must stand in the same order as `chapterKeys`, and each must add exactly `missionsPerChapter`
 * entries.
 */
#include "missions/mission_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "missions/mission_row.h"

namespace zel {
namespace {

struct Chapter {
    std::string_view key;
    const ChapterRows& rows;
    std::string_view rulePrefix;
    std::string_view kind;
    int numberWidth;
    int closingLineBreaks;
    MissionKeys sequel;  ///< What its last mission unlocks. It is stored even where no such mission exists.
};

/// Training 6 ends the basic course, and so opens the first chapter.
constexpr int basicTrainingLength = 6;
/// Training 13 is a gamble that may be skipped.
constexpr int trainingGamble = 13;

// The last mission is dealt with first, so no key past the end of a chapter is ever formed.
// Winning Training 6 opens Chapter 1 and Training 7. Winning 12 opens both 13 and 14, which is why
// 13 itself has nothing left to unlock.
std::vector<MissionKeys> unlocksOf(const Chapter& chapter, int number) {
    if (number == missionsPerChapter) return {chapter.sequel};
    const MissionKeys next = MissionKeys::of(chapter.key, number + 1);
    if (chapter.key != "Training") return {next};
    switch (number) {
        case basicTrainingLength: return {MissionKeys::of("Chapter1", 1), next};
        case trainingGamble - 1: return {next, MissionKeys::of(chapter.key, trainingGamble + 1)};
        case trainingGamble: return {};
        default: return {next};
    }
}

// `number` counts from 1 while the rows count from 0.
MissionInfo expand(const Chapter& chapter, int number) {
    const MissionRow& row = chapter.rows[number - 1];
    // The width pads with zeros: mission 3 becomes "Training 03" at width 2 and "Mission 3" at
    // width 1.
    const std::string label = fmt::format("{} {:0{}}", chapter.kind, number, chapter.numberWidth);
    const std::string heading =
        row.heading.empty() ? fmt::format("{} - {}", label, row.title) : std::string(row.heading);
    // A row's 0 means the chapter's default, so a row cannot ask for no line breaks at all.
    const std::string closing(row.closingLineBreaks > 0 ? row.closingLineBreaks : chapter.closingLineBreaks, '\n');
    const std::string briefing = fmt::format("{}\n\n     {}{}", heading, row.briefing, closing);
    // The rule name takes the bare number, not the padded label: "Training_3_Rules". It must match
    // the registered class name exactly.
    return {.keys = MissionKeys::of(chapter.key, number),
            .ruleName = fmt::format("{}{}_{}_Rules", chapter.rulePrefix, chapter.kind, number),
            .panelString = fmt::format("{}\n{}", label, row.title),
            .descriptionStringMain = briefing,
            .descriptionString = fmt::format("{}Difficulty: {}\n", briefing, row.stars),
            .timeSecBonusLimit = row.timeSecBonusLimit,
            .timeBonusTP = row.timeBonusTP,
            .numOfEnemies = row.numOfEnemies,
            .exit = row.exit,
            .fogDensity = row.fogDensity,
            .completesChapter =
                number == missionsPerChapter || (chapter.key == "Training" && number == basicTrainingLength),
            .unlocks = unlocksOf(chapter, number)};
}

std::vector<MissionInfo> expandAll() {
    const Chapter chapters[] = {
        {"Training", trainingRows, "", "Training", 2, 2, {"Challenges", "Challenge_1"}},
        {"Chapter1", chapter1Rows, "", "Mission", 2, 2, {"Chapter2", "Mission_1"}},
        {"Chapter2", chapter2Rows, "C2_", "Mission", 1, 2, {"Chapter3", "Mission_1"}},
        {"Chapter3", chapter3Rows, "C3_", "Mission", 1, 4, {"Chapter4", "Mission_1"}},
        {"Chapter4", chapter4Rows, "C4_", "Mission", 1, 4, {"Chapter5", "Mission_1"}},
    };
    std::vector<MissionInfo> missions;
    for (const Chapter& chapter : chapters) {
        for (int number = 1; number <= missionsPerChapter; ++number) missions.push_back(expand(chapter, number));
    }
    return missions;
}

}  // namespace

std::span<const MissionInfo> allMissions() {
    // Never changed once built, so the spans and references handed out stay valid while the
    // program runs.
    static const std::vector<MissionInfo> missions = expandAll();
    return missions;
}

const MissionInfo& missionInfo(std::string_view chapter, int number) {
    const auto known = std::ranges::find(chapterKeys, chapter);
    if (known == chapterKeys.end() || number < 1 || number > missionsPerChapter) {
        throw std::out_of_range(fmt::format("{} has no mission {}", chapter, number));
    }
    // With 20 missions to a chapter, mission 3 of the chapter at index 1 is entry 1 * 20 + 3 - 1 =
    // 22.
    return allMissions()[(known - chapterKeys.begin()) * missionsPerChapter + number - 1];
}

}  // namespace zel
