/*
 * Checks that settings come back after a restart, a failed write, damage to the file and a sudden
 * kill. Each helper opens a game on the same temporary folder and closes it before returning, so
 * what a later one reads has come from disk.
 */
#include "platform/settings.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "platform/files.h"
#include "support/test_run.h"

namespace zel {
namespace {

class Settings : public testing::Test {
protected:
    void inRun(const std::function<void()>& action) {
        TestRun game({.userFolder = folder.path()});
        action();
    }
    void store(int money) {
        inRun([&] {
            settings::setInt("money", money);
            ASSERT_TRUE(settings::flush());
        });
    }
    int storedMoney() {
        TestRun game({.userFolder = folder.path()});
        // The tests store no negative amounts, so -1 can only mean that nothing was found.
        return settings::getInt("money", -1);
    }

    playtest::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "settings.txt";
};

TEST_F(Settings, EveryValueComesBackExactly) {
    // The zero byte is added on its own because a string made from a literal ends at the first
    // one.
    const std::string awkward = std::string("tab\t line\n 100% %0a \xff") + '\0';
    // One value without an exact binary form, one subnormal, one that already rounds to 16777216
    // as a float, and infinity.
    const float floats[] = {0.1f, -1e-40f, 16777217.0f, std::numeric_limits<float>::infinity()};
    inRun([&] {
        settings::setString(awkward, awkward);
        settings::setString("empty", "");
        settings::setInt("int", INT32_MIN);
        for (const float each : floats) settings::setFloat(valueText(each), each);
        ASSERT_TRUE(settings::flush());
    });
    inRun([&] {
        EXPECT_EQ(settings::getString(awkward), awkward);
        EXPECT_EQ(settings::getString("empty", "default"), "");
        EXPECT_EQ(settings::getInt("int"), INT32_MIN);
        // A value stored as an int doesn't count as a float, so the default comes back.
        EXPECT_EQ(settings::getFloat("int", 5), 5);
        for (const float each : floats) EXPECT_EQ(settings::getFloat(valueText(each)), each);
    });
}

TEST_F(Settings, AFullDiskKeepsTheLastGoodFile) {
    store(1);
    inRun([] {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{8, before.rlim_max};
        // Going past the size limit raises this signal, which by default ends the process.
        // Ignored, it lets the write fail with an error instead. Only the soft limit is lowered,
        // so it can be raised again.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        settings::setInt("money", 2);
        const bool isSaved = settings::flush();
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_FALSE(isSaved);
        EXPECT_EQ(log::count("Failed to save"), 1);
    });
    EXPECT_EQ(storedMoney(), 1);
}

TEST_F(Settings, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    store(1);
    store(2);
    const std::string good = *files::read(file);
    // Each byte gets its lowest bit flipped once, and the file is cut at each length from empty to
    // one byte short.
    for (std::size_t place = 0; place < good.size(); ++place) {
        std::string flipped = good;
        flipped[place] ^= 1;
        for (const std::string& damaged : {flipped, good.substr(0, place)}) {
            std::ofstream(file) << damaged;
            EXPECT_EQ(storedMoney(), 1) << damaged;
            EXPECT_EQ(files::read(file.string() + ".damaged"), damaged);
            std::filesystem::remove(file.string() + ".damaged");
        }
    }
}

TEST_F(Settings, AKillAtAnyMomentOfSavingLeavesAStoreThatLoads) {
    store(0);
    Random random;
    int latest = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        if (saver == 0) {
            TestRun game({.userFolder = folder.path()});
            // The child never leaves this loop and so never runs the rest of the test; only the
            // kill ends it.
            while (true) {
                settings::setInt("money", settings::getInt("money") + 1);
                settings::flush();
            }
        }
        usleep(static_cast<useconds_t>(random.rangeInt(0, 20000)));
        kill(saver, SIGKILL);
        // Waiting for the child's end makes sure it no longer writes when the store is read.
        waitpid(saver, nullptr, 0);
        const int found = storedMoney();
        // The amount may not fall below that of the round before; the exchange hands over the old
        // value and keeps the new one.
        EXPECT_GE(found, std::exchange(latest, found));
        EXPECT_EQ(log::count("damaged"), 0);
    }
}

}  // namespace
}  // namespace zel
