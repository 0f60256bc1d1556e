/*
 * Plays one short mission to each of its ends: a win, a death, a failed rule, a restart and a
 * quit. Tests write the shared tally or the MissionMonitor fields directly instead of fighting,
 * then let frames run and check the dialogs in the order they appear. What reaches the store
 * matters as much as what is shown, so some tests open a second run on the same folder and read
 * back what the first one left. Waits are tuned to the frame, so a changed delay in the mission
 * shows up here.
 */
#include "flow_run.h"
#include "platform/audio.h"
#include "state/mission/mission_monitor.h"
#include "state/services/game_manager.h"

namespace zel {
namespace {

constexpr const char* drill = "Chapter2-Mission_20";
constexpr const char* killPlayer = "send MainPlayer BulletHitStrong 5000";

void walkIntoTheExit(FlowRun& game) {
    game.object("MainPlayer").setPosition(game.object("ExtractionPoint").position());
    // The assertion returns from this helper only, so a caller goes on after a failure here.
    ASSERT_TRUE(game.until(0.2f, [] { return tally.isExtracted; }));
}

TEST(MissionFlow, AWinRunsToTheResultAndTheChapterDialogAndStoresItsPay) {
    const playtest::TemporaryFolder folder;
    {
        FlowRun game(visitTo(folder));
        // Nine stored stuns and the one melee hit tallied below make ten, which earns the 1000
        // shown beside the total.
        game.script("setting NumOfMeleeStuns int 9");
        game.start(drill);
        GameManager::Instance().Authenticate();
        // The clock still reads zero after 1.2 seconds, so mission time runs behind the time since
        // the scene started.
        game.script("wait 1.2 \n expect text TimeText == 00:00.0 \n wait 3");
        tally.playerMeleeSleepHits = tally.enemyDeadCount = 1;
        Game::gun2bulletSetting.remainingBullets = 7;
        walkIntoTheExit(game);
        // The end of the game comes on the twentieth frame after the exit, not before. The life of
        // 250.9 is shown and stored as 250, and the four bonuses add up to 1,500 + 100 + 400 + 800
        // = 2,800. The unlock is counted again at the very end to show that the dialogs do not
        // repeat it.
        game.script(R"play(
            set MainPlayer LifeScript.remainingLife 250.9
            frames 19
            expect static GameDataScript.isEndGame == false
            frames 1
            expect log "Next stage unlocked" == 1
            expect active XMark == false
            wait 0.9
            expect active AnchorTopLeft == true
            wait 0.2
            expect active AnchorTopLeft == false
            wait 1.8
            expect active RESULTDialog == false
            wait 0.2
            expect text MissionNumText == "MISSION 20"
            expect text TimeBonus/Value == "(BEST TIME) (00:03.6)  1,500 TP"
            expect text LifeBonus/Value == "(250)  100 TP"
            expect text NoKillBonus/Value == "400 TP"
            expect text StealthBonus/Value == "800 TP"
            expect text RESULTDialog/Total == "2,800 + 1000(ACHV)"
            wait 4.8
            expect timescale == 1
            wait 0.2
            expect timescale == 0
            tap RESULTDialog/NextButton
            expect text TotalTime == "TOTAL TIME: 00:03.6"
            expect text Frame/Bonus == 3000TP
            tap ChapterCompleteDialog/NextButton
            expect scene == MissionSelectScene
            expect timescale == 1
            expect log "Next stage unlocked" == 1
        )play");
        // The board holds milliseconds: 3.633 seconds become 3633.
        EXPECT_NEAR(services::bestScore("LB_Chapter2").value_or(0), 3633, 1);
    }
    // That run never quit, so this one reads only what the mission itself flushed.
    FlowRun game(visitTo(folder));
    // The opening balance of 3000 grows by the bonuses, the achievement and the chapter reward, to
    // 9800.
    EXPECT_EQ(Game::getRemainingZadeDirudo(), 3000 + 2800 + 1000 + 3000);
    EXPECT_NEAR(Game::getMissionClearTime("Chapter2", "Mission_20"), 3.633f, 0.001f);
    EXPECT_EQ(Game::getRemainingLife(), 250);
    EXPECT_NE(Game::getRegenStartTime(), 0);
    EXPECT_EQ(Game::getGUN2_TotalAmmo(), 7);
    EXPECT_EQ(Game::getNumOfEnemyKills(), 1);
}

TEST(MissionFlow, ASlowerReplayKeepsTheBestTimeAndLeavesAtOnce) {
    const playtest::TemporaryFolder folder;
    {
        FlowRun game(visitTo(folder));
        // A stored time of 0.5 seconds beats the 1.4 of this run, so the label must lack BEST TIME
        // and the setting must keep its value. The next button then leads straight to the mission
        // list, with no chapter dialog between.
        game.script("setting MissionClearTime_Chapter2Mission_20 float 0.5");
        game.start(drill);
        game.wait(2);
        walkIntoTheExit(game);
        game.script(R"(
            wait 4.5
            expect text TimeBonus/Value == "(00:01.4)  1,500 TP"
            expect text RESULTDialog/Total == "3,300  TP"
            expect setting MissionClearTime_Chapter2Mission_20 == 0.5
            tap RESULTDialog/NextButton
            expect scene == MissionSelectScene
        )");
    }
    FlowRun game(visitTo(folder));
    EXPECT_EQ(Game::getRemainingZadeDirudo(), 3000 + 3300);
}

TEST(MissionFlow, ADeathRunsToTheFailDialogWhoseButtonsSave) {
    for (const auto& [button, next] :
         {std::pair{"QuitButton", "MissionSelectScene"}, {"RetryButton", "CharacterScene"}}) {
        FlowRun game;
        game.start(drill);
        tally.monsterDeadCount = 2;
        game.script(killPlayer);
        // The dialog is still hidden 3.9 seconds after the shot and is up at 4.9. The kills are
        // not in the store even then; the tap on either button puts them there.
        game.script(R"(
            wait 1.2
            expect active AnchorTopRight == false
            wait 2.7
            expect active FAILEDDialog == false
            wait 1
            expect text MissionDescrText == "Reach the red X."
            expect setting NumOfZombieKills == none
        )");
        game.script(fmt::format("tap {} \n expect scene == {}", button, next));
        EXPECT_EQ(Game::getNumOfZombieKills(), 2);
        EXPECT_EQ(Game::getRemainingLife(), 1);
        EXPECT_EQ(Game::getMissionClearTime("Chapter2", "Mission_20"), 0);
    }
}

TEST(MissionFlow, ADeathFailsTheMissionWhateverElseIsUnderWay) {
    // Either the exit has been reached or a rule has already failed the mission when the player
    // dies.
    for (const char* before : {"set static ExtractionPointScript.isExtracted true \n frames 10",
                               "set MissionMonitor MissionMonitor.isMissionFail true"}) {
        FlowRun game;
        game.start(drill);
        game.object("MainPlayer").setLayer(layers::suit);
        game.script(before);
        // Twelve frames at most have passed since the exit was marked as reached, fewer than the
        // twenty a win takes, so the death still falls within the open game.
        game.script("frames 2 \n expect static GameDataScript.isEndGame == false");
        game.object("MainPlayer").setLayer(layers::player);
        game.script(killPlayer);
        // No unlock in the log means that the win under way was dropped, not merely covered by the
        // fail dialog.
        game.script("until 4.2 active FAILEDDialog == true \n expect log unlocked == 0");
    }
}

TEST(MissionFlow, ARuleCanFailTheMissionAndThenTheExitStaysShut) {
    FlowRun game;
    game.start(drill);
    MissionMonitor& monitor = game.component<MissionMonitor>("MissionMonitor");
    monitor.isMissionFail = true;
    // The monitor needs a frame to act on the failure before the exit is asked for.
    game.frame();
    monitor.enableExtractionPoint();
    game.script("expect active XMark == false \n until 4.2 active FAILEDDialog == true");
}

TEST(MissionFlow, AStatusLinePopsOnceForEachTextAndOneLetterClearsIt) {
    FlowRun game;
    game.start(drill);
    std::string& status = game.component<MissionMonitor>("MissionMonitor").missionStatString;
    const Object& line = game.object("MissionStatText2");
    for (const char* text : {"Find the key", "Go to the exit"}) {
        status = text;
        game.frame();
        // A new text starts small and grows to full size within 0.6 seconds. The wait for any
        // other scale must then run out, since the unchanged text may not pop a second time.
        EXPECT_LT(line.localScale().x, 0.8f);
        game.wait(0.6f);
        EXPECT_FALSE(game.until(1, [&] { return line.localScale().x != 1; }));
    }
    // One letter clears either line, however many bytes it takes.
    std::string& dialog = game.component<MissionMonitor>("MissionMonitor").dialogString;
    // In UTF-8 these take one, two and three bytes. The text "ok" takes two as well, so only a
    // count of letters tells it from the second one.
    for (const char* letter : {"x", "\u00e9", "\u6f22"}) {
        status = dialog = "ok";
        game.script("frames 1 \n expect text MissionStatText2 == ok \n expect text DialogText == ok");
        status = dialog = letter;
        game.script("frames 1 \n expect text MissionStatText2 == \"\" \n expect text DialogText == \"\"");
    }
}

TEST(MissionFlow, ThePauseMenuResumesRestartsAndQuitsWithoutSaving) {
    FlowRun game;
    game.start(drill);
    // The wait goes on counting while the time scale is 0, so the elapsed time must stay below 0.9
    // although three seconds have gone by.
    game.script(R"(
        wait 2
        tap buttons_pause
        wait 1
        expect timescale == 0
        expect field MissionMonitor MissionMonitor.elapsedTime < 0.9
        expect active FireZone == false
        expect active AnchorTopLeft == false
    )");
    EXPECT_TRUE(audio::isPaused());
    game.script(
        "key press P \n expect timescale == 1 \n expect active AnchorTopLeft == true \n tap CrouchZone \n wait 1");

    // Marks left in the tally on purpose: it outlives the scene, so the restart has to clear it.
    tally.isPlayerOnPursuit = true;
    tally.fatZombieSeenCount = 1;
    game.script("key press P \n wait 1 \n tap buttons_restart \n frames 1 \n expect text TimeText == 00:00.0");
    EXPECT_FALSE(tally.isPlayerOnPursuit);
    EXPECT_EQ(tally.fatZombieSeenCount, 0);

    // Time scale, pause flag and audio are global as well, and leaving through the menu must set
    // each of them back or the next scene would stand still in silence. The missing TimeSaved
    // shows that quitting wrote no save.
    game.script(R"(
        tap buttons_pause
        wait 1
        tap buttons_menu
        expect scene == MissionSelectScene
        expect timescale == 1
        expect static GameDataScript.isGamePaused == false
        expect setting TimeSaved == none
    )");
    EXPECT_FALSE(audio::isPaused());
}

}  // namespace
}  // namespace zel
