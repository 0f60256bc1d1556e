/*
 * Runs the sign-in, the cloud save, the achievements, the leaderboards and the ads against
 * simulated services whose answers can be delayed or made to fail. The cloud tests share a fixture
 * in which one device has uploaded its progress and a second one holds only the copied cloud
 * folder. Signing in starts a comparison of the local and the cloud save, and the tests check
 * which side wins, through the log, the balance and the bytes in the cloud. A balance of 3000
 * means the local store was kept, and 8000 that the cloud was taken.
 */
#include "flow_run.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/phone/cloud_folder.h"
#include "state/mission/mission_monitor.h"
#include "state/services/game_ads.h"
#include "state/services/game_manager.h"

namespace zel {
namespace {

using services::Request;

void signIn(FlowRun& game) {
    GameManager::Instance().Authenticate();
    // Answers arrive frames later, so the sign-in and the comparison after it need time to run.
    game.wait(1);
}

std::string cloudFile() {
    // A missing or unreadable file gives an empty string, so the caller's comparison fails instead
    // of the helper.
    const std::string contents = files::read(files::userFolder() / "cloud" / "Zelmarin.sav").value_or("");
    return std::string(files::unsealed(contents).value_or(""));
}

/// A second device, whose cloud folder has been copied from one that earned 5000 at 10:10.
class SecondDevice : public testing::Test {
protected:
    SecondDevice() {
        const playtest::TemporaryFolder first;
        FlowRun game(visitTo(first));
        game.start("MainScene");
        Game::creditZadeDirudo(5000);
        Game::setUnlockMission("Chapter1", "Mission_2");
        signIn(game);
        // Only the cloud folder is copied. The second device has no local progress, which leaves
        // the cloud as the one source of the 5000 and the unlocked mission.
        std::filesystem::copy(first.path() / "cloud", folder.path() / "cloud");
    }

    const playtest::TemporaryFolder folder;
};

TEST_F(SecondDevice, TakesTheProgressAndIsThenInSync) {
    // Both visits use the same folder: the first takes the cloud save into the store, and the
    // second must then find nothing to do. Neither may write to the cloud.
    for (const char* outcome : {"GPG Use Cloud Data", "GPG Cloud and Local data in sync"}) {
        FlowRun game(visitTo(folder, 5));
        game.start("MainScene");
        signIn(game);
        EXPECT_EQ(log::count(outcome), 1);
        EXPECT_EQ(log::count("GPG OnSavedGameGPGWritten"), 0);
        EXPECT_EQ(Game::getRemainingZadeDirudo(), 8000);
        EXPECT_FALSE(Game::getLockedMission("Chapter1", "Mission_2"));
    }
}

TEST_F(SecondDevice, UploadsItsOwnSaveIfThatIsLater) {
    FlowRun game(visitTo(folder, 5));
    game.start("MainScene");
    // This commit dates the local save after the one in the cloud, which turns the comparison
    // round although the local balance is the smaller.
    Game::SavePlayerPrefsCommit();
    signIn(game);
    EXPECT_EQ(log::count("GPG Use Local Data"), 1);
    EXPECT_TRUE(cloudFile().ends_with(Game::GetAllPrefsData()));
    EXPECT_EQ(Game::getRemainingZadeDirudo(), 3000);
}

TEST_F(SecondDevice, CommitsDuringTheComparisonDoNotOverwriteTheCloud) {
    FlowRun game(visitTo(folder, 5));
    game.start("MainScene");
    const std::string before = cloudFile();
    // Three answers of five frames each stretch the comparison over many frames, so that the
    // commits below fall into the middle of it.
    for (const Request slow : {Request::signIn, Request::open, Request::read}) services::setAnswer(slow, true, 5);
    GameManager::Instance().Authenticate();
    while (Game::getRemainingZadeDirudo() != 8000) {
        // Keeps the loop from running for ever if the cloud save is never taken.
        ASSERT_LT(time::frameCount(), 30);
        Game::SavePlayerPrefsCommit();
        game.frame();
    }
    // Gives an upload that was merely held back the time to show itself.
    game.wait(1);
    EXPECT_EQ(cloudFile(), before);
}

TEST_F(SecondDevice, AFailedDownloadKeepsTheStoreAndReleasesTheHeldUpload) {
    FlowRun game(visitTo(folder, 5));
    game.start("MainScene");
    // The failure comes 45 frames after the request. The commit is made after about 30 and the
    // first check after about 35, while the download is still open, so the upload has to wait. The
    // last second takes the run past the answer.
    services::setAnswer(Request::read, false, 45);
    signIn(game);
    Game::SavePlayerPrefsCommit();
    game.frames(5);
    EXPECT_EQ(log::count("GPG OpenSavedGameForWritting"), 0);
    game.wait(1);
    EXPECT_EQ(log::count("GPG OnSavedGameGPGDataRead ERROR!"), 1);
    EXPECT_EQ(log::count("GPG OnSavedGameGPGWritten!"), 1);
    EXPECT_EQ(Game::getRemainingZadeDirudo(), 3000);
}

TEST_F(SecondDevice, ADescriptionWithoutADateEndsTheComparison) {
    FlowRun game(visitTo(folder, 5));
    game.start("MainScene");
    cloud::StoredGame stored = cloud::loadGame("Zelmarin.sav");
    // Only the description is spoiled and the bytes stay as they were, so both sides can be
    // checked for having been left alone.
    stored.game.description = "Zelmarin Saved =soon";
    ASSERT_TRUE(cloud::storeGame(stored));
    signIn(game);
    EXPECT_EQ(log::count("holds no date"), 1);
    EXPECT_EQ(Game::getRemainingZadeDirudo(), 3000);
    EXPECT_TRUE(cloudFile().ends_with(stored.bytes));
}

TEST(Services, AFailedSignInCanBeTriedAgainAndAConflictKeepsTheLongestPlayed) {
    FlowRun game;
    game.start("MainScene");
    services::setAnswer(Request::signIn, false);
    signIn(game);
    EXPECT_FALSE(GameManager::Instance().Authenticated());
    services::setAnswer(Request::signIn, true);
    signIn(game);

    // No frame runs between the three writes, so they collide. The longest played is neither the
    // first nor the last, which rules out a choice by order.
    for (const int played : {20, 30, 10}) {
        const services::SavedGame version{.name = "Zelmarin.sav", .playedTime = std::chrono::hours(played)};
        services::writeSavedGame(version, fmt::format("{} hours", played), [](bool done) { EXPECT_TRUE(done); });
    }
    game.frames(2);
    EXPECT_TRUE(cloudFile().ends_with("30 hours"));
}

TEST(Services, AchievementsPayOnceAndShowOnTheirScreen) {
    FlowRun game;
    game.start("MainScene");
    game.script("tap achievementsButton \n wait 1");
    Game::addNumOfMeleeStuns(10);
    Game::addOverallZadeDirudo(996'000);  // The first reward completes the million.
    EXPECT_EQ(MissionMonitor::CheckAchievements(), 1000 + 5000);
    EXPECT_EQ(MissionMonitor::CheckAchievements(), 0);
    GameManager::Instance().PostToLeaderboard("Chapter2", 125.25f);
    // The slower time must not replace the first: 125.25 seconds are shown as 02:05.250.
    GameManager::Instance().PostToLeaderboard("Chapter2", 300.0f);

    game.script(R"(
        tap achievementsButton
        expect text "Rich Dud/Value" == EARNED
        expect text "Merciless/Value" == ""
        tap CloseButton
        tap leaderboardsButton
        expect text "Chapter 2/Value" == 02:05.250
        key down Return
        frames 1
    )");
    EXPECT_FALSE(input::isHeld("Submit")) << "the key that closes the screen must not reach the menu";
    // Return has to be let go before the screen is opened again. The pad button is the third way
    // to close it, after the close button and the key.
    game.script(R"(
        key up Return
        expect exists ServicesScreen == false
        tap leaderboardsButton
        expect exists ServicesScreen == true
        pad press 1
        expect exists ServicesScreen == false
    )");
}

TEST(Ads, AnInterstitialPausesTheAudioUntilClosedAndIsThenReplaced) {
    FlowRun game;
    game.start("MainScene");
    game.frames(2);
    for (const bool isGamePaused : {false, true}) {
        Game::isGamePaused = isGamePaused;
        GoogleAdmobAds::ShowRectangleAd();
        game.script("frames 1 \n tap AdRectangle/Card");
        GoogleAdmobAds::ShowInterstitialAd();
        EXPECT_TRUE(audio::isPaused());
        game.script("frames 1 \n expect exists AdRectangle == false \n tap CloseButton \n frames 2");
        // Closing the ad gives the audio back only if the game itself is not paused.
        EXPECT_EQ(audio::isPaused(), isGamePaused);
    }
    // One is loaded at the start and one after each of the two that were closed. The taps on the
    // rectangle's card account for the two departures.
    EXPECT_EQ(log::count("HandleInterstitialLoaded"), 3);
    EXPECT_EQ(log::count("HandleAdLeftApplication"), 2);
}

TEST(Ads, NoneShowWhenSwitchedOffOrNotConfigured) {
    {
        FlowRun game;
        // The setting has to be in the store before the scene starts its ads.
        game.script("setting AdsDisabled_ int 1 \n start MainScene \n frames 2 \n expect log Handle == 0");
    }
    TestRun game;
    game.load("objects: [{name: Ads, GoogleAdmobAds: {}}]");
    game.frames(2);
    GoogleAdmobAds::ShowRectangleAd();
    GoogleAdmobAds::ShowInterstitialAd();
    game.script(R"(
        expect log "Interstitial is not ready yet." == 1
        expect count Ad == 1
    )");
}

}  // namespace
}  // namespace zel
