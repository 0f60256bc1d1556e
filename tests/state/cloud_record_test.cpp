/*
 * Checks the text record that carries a player's whole progress: its layout, its way back into an
 * empty store, and its refusal when damaged. The tests start from one rich record, made by filling
 * the store, reading it out and wiping the store again. Changed copies of it are then parsed, and
 * the store is compared with what it held before. The record has three levels of separators: `;`
 * between fields, `-` between chapters and `,` between values.
 */
#include "flow_run.h"
#include "platform/settings.h"
#include "state/text.h"

namespace zel {
namespace {

// An index past the last field makes `at` throw, so a wrong number in a test cannot pass
// unnoticed.
std::string withField(const std::string& record, int index, const std::string& text) {
    std::vector<std::string> fields = splitText(record, ';');
    fields.at(index) = text;
    return fmt::to_string(fmt::join(fields, ";"));
}

std::string fieldOf(const std::string& record, int index) {
    return splitText(record, ';').at(index);
}

/// Leaves the store empty.
std::string recordOfAVeteran() {
    Game::SetMusic(false);
    Game::creditZadeDirudo(777);
    Game::setUnlockMission("Training", "Training_2");
    Game::setUnlockMission("Chapter2", "Mission_1");
    settings::setFloat("MissionClearTime_TrainingTraining_1", 83.5f);
    settings::setFloat("MissionClearTime_TrainingTraining_2", 0.00001f);
    settings::setFloat("MissionClearTime_TrainingTraining_3", 123.456789f);
    settings::setString("ArmorItems_1", "zero-buttons_Gun1-");
    settings::setString("TotalPlaytime", "2.00:00:00");
    Game::setUnlockedGun2Addons(7);
    Game::addNumOfEMPHits(41);
    Game::setAchievementUnlocked("TheGambler");
    Game::setFreeTPAcquired("Vexholm");
    // The record has to be read before the store is wiped, and the wipe lets a test show that what
    // it finds later came from parsing.
    const std::string record = Game::GetAllPrefsData();
    settings::removeAll();
    return record;
}

TEST(CloudRecord, HasItsFieldsInTheStoredOrder) {
    TestRun game;
    const std::string record = recordOfAVeteran();
    EXPECT_EQ(splitText(record, ';').size(), 45u);
    EXPECT_TRUE(record.starts_with("01/01/0001 00:00:00;2.00:00:00;0;1;0;0;0;0,1,0,"));
    // Times keep seven significant digits, so 123.456789 becomes 123.4568, and 0.00001 is written
    // without an exponent. The 0 after them is a mission with no time.
    EXPECT_TRUE(fieldOf(record, 9).starts_with("83.5,0.00001,123.4568,0,"));
    EXPECT_EQ(splitText(fieldOf(record, 15), ',').at(1), "zero-buttons_Gun1-");
    // The 777 credited above joins the starting 3000, which gives 3777 for both the remaining and
    // the overall sum. The lone 1 in a row of seven is add-on 7, and the 41 is the number of EMP
    // hits.
    EXPECT_TRUE(
        record.ends_with(";3777;3777;0;500;500;0;500;500;0;0;0;0;0;0;0,0,0,0,0,0,0;0,0,0,0,0,0,1;0,0,0,0,0,0,0;"
                         "0,0,0;0,0,0;0,0,0;0;0;0;0;0;41;0;0,0,0,0,0,0,0,0,0,0,0,0,1;0,0,1"));
}

TEST(CloudRecord, RestoresTheStoreAndItsPlayTime) {
    TestRun game;
    const std::string record = recordOfAVeteran();
    Game::InitPlayStats();
    ASSERT_TRUE(Game::ParseCloudData(record));
    EXPECT_EQ(Game::GetAllPrefsData(), record);
    // The clock has not moved, so the commit must write back the restored two days and not a total
    // counted from before the parse.
    Game::SavePlayerPrefsCommit();
    EXPECT_EQ(settings::text("TotalPlaytime"), "2.00:00:00");
}

TEST(CloudRecord, NoTruncatedOrGarbledRecordChangesTheStore) {
    TestRun game;
    const std::string record = recordOfAVeteran();
    const std::string fresh = Game::GetAllPrefsData();
    // Each entry spoils one thing. The first time is `83.5`, so cutting 4 characters swaps in
    // `nan` for the number alone, while cutting 5 also takes the comma and leaves one value too
    // few. 99999999999 does not fit an int.
    std::vector<std::string> bad{
        record + ";0",
        withField(record, 0, "13/01/2026 10:00:00"),
        withField(record, 9, "nan" + fieldOf(record, 9).substr(4)),
        withField(record, 9, fieldOf(record, 9).substr(5)),
        withField(record, 14, "4"),
        withField(record, 15, "a,b,c"),
        withField(record, 17, "99999999999"),
        withField(record, 20, "0"),
        withField(record, 23, "-1"),
        withField(record, 26, "-1"),
        withField(record, 43, "1,1"),
    };
    // Adds each shorter beginning of the record, from the empty text up to one character short,
    // and each copy with a single character replaced by `?`.
    for (std::size_t at = 0; at < record.size(); ++at) {
        bad.push_back(record.substr(0, at));
        bad.push_back(record.substr(0, at) + "?" + record.substr(at + 1));
    }
    // The loop stops at the first record that is wrongly accepted, since that one may have changed
    // the store for those after it.
    for (const std::string& each : bad) ASSERT_FALSE(Game::ParseCloudData(each)) << each;
    EXPECT_EQ(Game::GetAllPrefsData(), fresh);
    EXPECT_FALSE(settings::has("TimeSaved"));
}

TEST(CloudRecord, AShortChapterIsSkippedAndTheRestIsTaken) {
    TestRun game;
    const std::string record = recordOfAVeteran();
    std::vector<std::string> chapters = splitText(fieldOf(record, 7), '-');
    // Dropping the last two characters removes one comma and one flag, which leaves the Chapter2
    // list a value short.
    chapters[2].resize(chapters[2].size() - 2);
    ASSERT_TRUE(Game::ParseCloudData(withField(record, 7, fmt::to_string(fmt::join(chapters, "-")))));
    EXPECT_FALSE(settings::has("MissionUnlocked_Chapter2Mission_1"));
    // The times stand in another field that is still whole, yet those of the skipped chapter must
    // not be written either, not even as 0.
    EXPECT_FALSE(settings::has("MissionClearTime_Chapter2Mission_1"));
    // Training comes before the short chapter in the same field, and its unlocked mission has to
    // survive.
    EXPECT_FALSE(Game::getLockedMission("Training", "Training_2"));
}

}  // namespace
}  // namespace zel
