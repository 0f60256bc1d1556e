/*
 * Checks the table of missions as a whole: its size, its rules, the chain of unlocks and the
 * layout of its texts. It reads the data directly and starts no mission.
 */
#include "missions/mission_table.h"

#include <set>

#include "app/game.h"
#include "support/test_run.h"

namespace zel {
namespace {

TEST(MissionTable, EveryMissionHasItsRuleAndIsUnlockedByAnEarlierOne) {
    // Training_1 is open from the start. After that the loop adds what each mission unlocks, so a
    // mission must come later in the table than one that unlocks it.
    std::set<std::string> unlocked{"Training_1"};
    for (const MissionInfo& mission : allMissions()) {
        EXPECT_TRUE(unlocked.contains(mission.keys.sceneName())) << mission.keys.sceneName();
        EXPECT_NE(gameTypes().find(mission.ruleName), nullptr) << mission.ruleName;
        for (const MissionKeys& next : mission.unlocks) unlocked.insert(next.sceneName());
    }
    EXPECT_EQ(allMissions().size(), 100);
    // The gamble leads nowhere, so the missions after it must be unlocked by another one.
    EXPECT_TRUE(missionInfo("Training", 13).unlocks.empty());
}

TEST(MissionTable, TextsFollowEachChaptersLayout) {
    struct Case {
        const char* chapter;
        int number;
        const char *panel, *opening, *closing;
    };
    // Panels are compared whole, descriptions only at both ends. The rows cover the differences:
    // Training 13 is called a Gamble in its description, Chapter1 writes its number as 02 where
    // Chapter3 writes 1, and the last panel ends in a space.
    const Case cases[] = {
        {"Training", 1, "Training 01\nMovement", "Training 01 - Movement\n\n     C", ".\n\nDifficulty: * \n"},
        {"Training", 13, "Training 13\nFeel Lucky Punk?", "Gamble 13 - Feel", "Difficulty: * * *\n"},
        {"Chapter1", 2, "Mission 02\n Lookout Base", "Mission 02 -  Lookout Base\n", "Difficulty: * * *\n"},
        {"Chapter3", 1, "Mission 1\nWinter has come", "Mission 1 - Winter", ".\n\n\n\nDifficulty: * * * * \n"},
        {"Chapter4", 8, "Mission 8\nMo Town ", "Mission 8 - Mo Town\n", "Difficulty: * * * * *\n"},
    };
    for (const Case& each : cases) {
        const MissionInfo& mission = missionInfo(each.chapter, each.number);
        EXPECT_EQ(mission.panelString, each.panel);
        EXPECT_TRUE(mission.descriptionString.starts_with(each.opening)) << mission.descriptionString;
        EXPECT_TRUE(mission.descriptionString.ends_with(each.closing)) << mission.descriptionString;
    }
}

}  // namespace
}  // namespace zel
