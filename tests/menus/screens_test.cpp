/*
 * Checks single menu screens in real runs: stored settings are written first, the scene is
 * entered, and what it shows is compared.
 */
#include "menus/menu_run.h"
#include "platform/ui.h"

namespace zel {
namespace {

TEST(Title, TheInvitationOpensThePageOnlyIfAccepted) {
    MenuRun run;
    run.enter("MainScene");
    run.wait(5);
    // The log is counted over the whole test, so the refusal comes first: 0 links after it, 2 once
    // the invitation is accepted. Both answers must leave the dialog in the same place.
    for (const auto& [answer, links] : {std::pair{"CancelButton", 0}, {"OKButton", 2}}) {
        run.tap("buttons_facebook");
        run.tap(answer);
        EXPECT_EQ(log::count("Open link"), links);
        EXPECT_EQ(run.object("FacebookDialog").localPosition().x, 9);
    }
}

TEST(Chapters, ShowTheirTotalTimeOnceTheLastMissionIsWon) {
    MenuRun run;
    // Chapter 1 adds up to 30 + 45 = 75 seconds, shown as 01:15.0. Training has a time for its
    // first mission only and shows none.
    run.script(R"(
        setting MissionClearTime_TrainingTraining_1 float 30
        setting MissionClearTime_Chapter1Mission_1 float 30
        setting MissionClearTime_Chapter1Mission_20 float 45
    )");
    run.enter("ChaptersScene");
    run.script(R"(
        expect text ChapterPanel0/ClearTime == ""
        expect text ChapterPanel1/ClearTime == "Completed: 01:15.0"
    )");
}

TEST(MissionList, WithAPadOpensScrolledToTheLastMission) {
    MenuRun run;
    run.script(R"(
        setting LastSelectedMission string TrainingTraining_13
        setting MissionUnlocked_TrainingTraining_13 int 1
        set static GameDataScript.isHardwareKeysEnabled true
    )");
    run.enter("MissionSelectScene");
    run.script("wait 1.5 \n expect field KeyCursor KeyControls.selectedButton == panel-Training-Training_13");
    EXPECT_NEAR(run.component<ScrollArea>("ScrollableArea").value(), 0.68f, 0.001f);
}

}  // namespace
}  // namespace zel
