// Seeded damage to a veteran's settings and cloud files. A fault fails a test by itself.

#include <fstream>

#include "menus/shop/catalogue.h"
#include "platform/files.h"
#include "platform/phone/cloud_folder.h"
#include "platform/settings.h"
#include "state/mission_keys.h"
#include "state/save/record_layout.h"
#include "state/services/game_ids.h"
#include "state/services/game_manager.h"
#include "state/text.h"
#include "support/random_player.h"
#include "support/test_run.h"

namespace zel {
namespace {

using Game = GameDataScript;

// Must match the length of `recordLayout()`. If it is too small, the last fields go untested; if
// too large, `at` throws.
constexpr int recordFields = 45;

// Fills the save with upgrades, cleared missions, a loadout and money, so that damage has
// something to spoil and a lost value shows.
void becomeVeteran() {
    for (const shop::Upgrade& upgrade : shop::catalogue()) upgrade.grant();
    for (int number = 1; number <= missionsPerChapter; ++number) {
        const MissionKeys mission = MissionKeys::of("Training", number);
        Game::setUnlockMission(mission.chapter, mission.mission);
        keys::missionClearTime.set(40.5f, mission.chapter + mission.mission);
    }
    Game::setLastSelectedMission("Training", "Training_4");
    keys::armorItems.set("zero-buttons_Gun1-buttons_Gun1_Bullet1-buttons_Gun2-buttons_Bomb1-buttons_Gear2-", "0");
    Game::creditZadeDirudo(50'000);
    Game::setRemainingLife(300);
}

/// Changes, drops, adds or cuts off bytes. Half of the new bytes are digits, which are the hardest to notice.
std::string garbled(const std::string& good, Random& random) {
    std::string text = good;
    // A replacement may draw the byte that is already there. Trying again until the text differs
    // gives callers their guarantee that the result is never the good text.
    while (text == good) {
        const int at = random.rangeInt(0, std::ssize(text));
        const bool isDigit = random.rangeInt(0, 2) == 0;
        const char byte = static_cast<char>(isDigit ? random.rangeInt('0', '9' + 1) : random.rangeInt(0, 256));
        // Of six equal chances, one drops 1 to 8 bytes, one adds a separator, one cuts the text
        // off and three replace a byte. An added ";" shifts the later fields of a record, and "-"
        // does the same to a list of items.
        switch (random.rangeInt(0, 6)) {
            case 0: text.erase(at, random.rangeInt(1, 9)); break;
            case 1: text.insert(at, 1, ";,-="[random.rangeInt(0, 4)]); break;
            case 2: text.resize(at); break;
            default: text.replace(at, 1, 1, byte); break;
        }
    }
    return text;
}

using Damage = std::function<void(const std::string& key)>;

/// Wrong values of the key's own type, and one of another type.
std::vector<Damage> damagesFor(const RecordField& field, Random& random) {
    // Nothing is written here. Each entry is a function that spoils whatever key it is given, so
    // one list serves a field that is stored under several keys. An int field gets 7 damages, a
    // float field 6 and a text field 14.
    std::vector<Damage> damages;
    if (std::holds_alternative<keys::IntKey>(field.key)) {
        for (const int value : {INT_MIN, -1, 0, 4, INT_MAX, static_cast<int>(random.next())}) {
            damages.push_back([=](const std::string& key) { settings::setInt(key, value); });
        }
    } else if (std::holds_alternative<keys::FloatKey>(field.key)) {
        // Besides a negative, NaN and infinity, there is a value so large that doubling it
        // overflows, and one so small that it is denormal.
        for (const float value : {-1.0f, NAN, INFINITY, 3e38f, 1e-44f}) {
            damages.push_back([=](const std::string& key) { settings::setFloat(key, value); });
        }
    } else {
        for (const char* value : {"", "a;b,c", "-------------------", "buttons_Gun3-buttons_Gun3-buttons_Gun3-Slot1-..",
                                  "12/31/9999 23:59:59", "2147483647.23:59:59", "Chapter4Mission_21"}) {
            damages.push_back([=](const std::string& key) { settings::setString(key, value); });
        }
        // These draw when they are applied, not when the list is built. They hold `random` by
        // reference, so it must outlive the list.
        damages.insert(damages.end(), 6, [&random](const std::string& key) {
            settings::setString(key, garbled(settings::text(key), random));
        });
    }
    // The other type: a text key gets the number 7, a numeric key the text "x".
    const bool isText = std::holds_alternative<keys::TextKey>(field.key);
    damages.push_back(
        [=](const std::string& key) { isText ? settings::setInt(key, 7) : settings::setString(key, "x"); });
    return damages;
}

void goThroughMenusAndWin(TestRun& game, std::uint64_t seed) {
    game.script(R"(
        start MainScene
        wait 8.5
        tap PlayButton
        wait 4
        tap NextButton
        wait 5
        expect scene == MissionSelectScene
    )");
    // The damaged save may have led the menus to another chapter, so the choice is set by hand
    // before the mission is started.
    Game::selectedChapterString = "Training";
    Game::selectedMissionString = "Training_4";
    game.start("CharacterScene");
    game.wait(3);
    for (const char* button : {"Slot1", "Slot2", "specialGears/buttons_Gear1", "AmmoButton", "GetGun1AmmoButton"}) {
        game.script(fmt::format("send {} Clicked \n wait 1", button));
    }
    // Setting `isExtracted` wins the mission without playing it, which is enough to run the result
    // and the saving that follows.
    game.script(R"(
        send PlayButton Clicked
        until 1 scene == Training_4
        wait 1
        expect field MainPlayer LifeScript.isDead == false
        set static ExtractionPointScript.isExtracted true
        until 5 active RESULTDialog == true
        wait 1
    )");
    game.start("skirmish");
    RandomPlayer(game, seed).play(3, RandomPlayer::Devices::touchAndKeys);
}

void expectSaneValues() {
    EXPECT_NE(Game::getArmorName(Game::getSelectedBaseArmor()), "Base");
    for (const shop::Stock* stock : shop::stocks::all) EXPECT_GE(stock->count(), 0) << stock->button;
    // Neither the amounts nor their upper limits may be 0.
    for (const int store :
         {Game::getRemainingLife(), Game::getMaxLife(), Game::getRemainingBattery(), Game::getmaxBattery()}) {
        EXPECT_GT(store, 0);
    }
    EXPECT_GE(Game::getRemainingZadeDirudo(), 0);
    EXPECT_GE(Game::getChapterTotalTime("Training", missionsPerChapter), 0);
}

/// The parameter is the key's place in the cloud record.
class LongDamagedSetting : public testing::TestWithParam<int> {};

TEST_P(LongDamagedSetting, HarmsNeitherPlayNorTheOtherKeysNorTheCloudRecord) {
    Random random(GetParam() + 1);
    // `count` is 1 just to let the first pass begin; the true number is known once the list has
    // been built. Each damage gets a new run and a new veteran, so none adds to the one before.
    for (std::size_t index = 0, count = 1; index < count; ++index) {
        SCOPED_TRACE(fmt::format("damage {}", index));
        TestRun game;
        becomeVeteran();
        // Taken before the damage, as the measure for the fields that must not change.
        std::vector<std::string> expected = splitText(Game::GetAllPrefsData(), ';');
        const RecordField field = recordLayout().at(GetParam());
        const std::vector<Damage> damages = damagesFor(field, random);
        count = damages.size();
        const std::string prefix(std::visit([](const auto& key) { return key.name; }, field.key));
        // One field may gather several keys, the same name with different suffixes. All those of
        // its first list are spoiled.
        for (const std::string& suffix : field.lists.front()) damages[index](prefix + suffix);

        expectSaneValues();
        const std::string record = Game::GetAllPrefsData();
        const std::vector<std::string> fields = splitText(record, ';');
        // The damaged field may hold whatever the game made of it, so it is copied over and the
        // comparison covers the others. Both sides must still have the same number of fields.
        expected[GetParam()] = fields.at(GetParam());
        EXPECT_EQ(fields, expected);

        goThroughMenusAndWin(game, random.next());
        expectSaneValues();
        // Both records must parse: the one after play, and the one taken before the menus had a
        // chance to mend anything.
        EXPECT_TRUE(Game::ParseCloudData(Game::GetAllPrefsData())) << "another device would refuse this save";
        EXPECT_TRUE(Game::ParseCloudData(record)) << "another device would refuse the first upload";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, LongDamagedSetting, testing::Range(0, recordFields));

void signIn(TestRun& game) {
    // Signing out first makes this a full sign-in even for a player who is already online. The
    // frames after it let the exchange with the cloud finish.
    services::signOut();
    GameManager::Instance().Authenticate();
    game.frames(8);
}

/// Leaves two versions of every cloud file, and then a local save that is better and later than both.
void playOnlineAndThenOffline(TestRun& game) {
    game.load("objects: []");
    becomeVeteran();
    signIn(game);
    // Two rounds write the achievements and the scores twice, so there is an earlier copy to fall
    // back on.
    for (const int chapter : {0, 1}) {
        GameManager::Instance().UnlockAchievement(GameIds::Achievements::ListAll[chapter].value());
        GameManager::Instance().PostToLeaderboard(chapterKeys[chapter], 810.0f);
    }
    // A minute passes before each commit, so the dates of the saves differ and the last, made
    // offline, is the latest.
    game.run().moveWallClock(60);
    Game::SavePlayerPrefsCommit();
    game.frames(4);

    services::signOut();
    game.run().moveWallClock(60);
    Game::creditZadeDirudo(1234);
    Game::SavePlayerPrefsCommit();
}

/// The record without its two stamps.
std::string progress() {
    const std::vector<std::string> fields = splitText(Game::GetAllPrefsData(), ';');
    return fmt::to_string(fmt::join(fields.begin() + 2, fields.end(), ";"));
}

class LongDamagedCloud : public testing::TestWithParam<int> {};

TEST_P(LongDamagedCloud, AFileIsSetAsideAndTheLocalSaveAndTheCopyBeforeItStand) {
    Random random(GetParam());
    for (int round = 0; round < 10; ++round) {
        TestRun game;
        playOnlineAndThenOffline(game);
        // Taken after the offline play, so it includes the 1234 credited there, which the cloud
        // does not have yet.
        const std::string before = progress();
        for (const char* name : {"Zelmarin.sav", "achievements.txt", "scores.txt"}) {
            const std::filesystem::path file = files::userFolder() / "cloud" / name;
            const std::string damaged = garbled(files::read(file).value(), random);
            // The stream is a temporary and closes at the end of the statement, so the damage is
            // on disk before the sign-in reads it.
            std::ofstream(file, std::ios::binary) << damaged;
        }

        signIn(game);
        EXPECT_EQ(progress(), before);
        // The sign-in must also have replaced the damaged cloud save with the local record.
        EXPECT_EQ(cloud::loadGame(Game::cloudDataFileName).bytes, Game::GetAllPrefsData());
        EXPECT_EQ(services::achievementPercent(GameIds::Achievements::ShadowFist.value()), 100);
        // Scores are kept in thousandths, so the 810 s posted earlier read as 810,000.
        EXPECT_EQ(services::bestScore(GameIds::Leaderboards::LB_Training.value()), 810'000);
        // One line for each of the three files.
        EXPECT_EQ(log::count("is damaged; set aside"), 3);
    }
}

// As a faulty device could write it: the file is whole and its date is later, but the record in it is not sound.
TEST_P(LongDamagedCloud, ARecordIsTakenWholeAndSaneOrRefusedInTheLog) {
    Random random(GetParam());
    TestRun game;
    playOnlineAndThenOffline(game);
    const std::string good = Game::GetAllPrefsData();
    for (int round = 0; round < 50; ++round) {
        // Puts the sound state back, since a record accepted in the round before may have changed
        // it.
        ASSERT_TRUE(Game::ParseCloudData(good));
        cloud::StoredGame stored = cloud::loadGame(Game::cloudDataFileName);
        // A date later than the local save's gives the sign-in a reason to take the cloud's
        // record.
        stored.game.description = "Zelmarin Saved =01/01/2030 00:00:00";
        // Rounds 0, 10, 20, 30 and 40 spoil the description, the other 45 the record. `target`
        // refers into `stored`, so the good bytes must be put in before it is garbled, or they
        // would wipe out the damage.
        std::string& target = round % 10 == 0 ? stored.game.description : stored.bytes;
        stored.bytes = good;
        target = garbled(target, random);
        ASSERT_TRUE(cloud::storeGame(stored));
        const std::string before = progress();

        // The counts below must come from this sign-in alone.
        log::forget();
        signIn(game);
        // The bytes equal `good` just when the description was the target. Taken or refused, such
        // a save must leave the progress as it was.
        if (log::count("Cloud record refused") > 0 || stored.bytes == good) {
            EXPECT_EQ(progress(), before) << target;
        }
        expectSaneValues();
        // A record that was taken must not leave a setting behind that has to be complained about
        // when it is read.
        EXPECT_EQ(log::count("The stored value of"), 0) << target;
        EXPECT_TRUE(Game::ParseCloudData(Game::GetAllPrefsData())) << target;
    }
}

// Seeds 1 to 8 go to both tests, which makes 80 rounds of damaged files and 400 of damaged
// records.
INSTANTIATE_TEST_SUITE_P(Seeded, LongDamagedCloud, testing::Range(1, 9));

}  // namespace
}  // namespace zel
