/*
 * Damages a good controller file in 600 seeded ways and checks that the setup scene either takes
 * over what the file says or refuses it, logs that and keeps the old bindings. Every round first
 * restores the good file and bindings, so that no round depends on the one before.
 */
#include <fstream>

#include "platform/files.h"
#include "platform/input/input_manager.h"
#include "platform/random.h"
#include "support/test_run.h"

namespace zel {
namespace {

// 2147483648 is one more than an int holds; 3e38 still fits a float, while 1e39 does not.
constexpr std::array hostileValues{"",    "-1",  "10",   "4",    "2147483648", "-2147483648", "1e39",         "3e38",
                                   "nan", "1,5", "true", "&#0;", "MouseAxis",  "DigitalAxis", "AnalogButton", "<a>"};

/// What a failing disk, a power cut or a careless hand might make of it.
std::string mutated(std::string xml, Random& random) {
    const auto upTo = [&](std::size_t count) { return random.rangeInt(0, static_cast<int>(count)); };
    const std::size_t at = upTo(xml.size());
    switch (upTo(6)) {
        case 0: return xml.substr(0, at);
        case 1: return xml.replace(at, 1, 1, static_cast<char>(upTo(256)));
        case 2: return xml.erase(at, upTo(200));
        case 3: return xml.insert(at, xml.substr(upTo(xml.size()), upTo(200)));
        default: break;
    }
    const std::size_t end = xml.find("</", at);
    if (end == xml.npos) return xml;
    // The value lies between the last '>' and the closing tag. If there is no '>', npos + 1 wraps
    // to 0 and the value starts with the text.
    const std::size_t begin = xml.rfind('>', end) + 1;
    return xml.replace(begin, end - begin, hostileValues[upTo(hostileValues.size())]);
}

std::string liveBindings() {
    return runSystem<InputManager>().bindings().toXml();
}

TEST(LongControllerFile, ADamagedOneIsExplainedAndCostsNoBinding) {
    TestRun game;
    game.script("start ControllerSetupMenu\naxis 0 0.7\naxis 3 -0.7");
    const std::filesystem::path file = files::userFolder() / "Controller_0/input_config.xml";
    // A binding that differs from the default shows up a fall back to defaults, which would
    // otherwise look like the good file.
    input::findEntry("Gamepad", "YB")->positive = input::joystickButton(7);
    const std::string good = liveBindings();

    int refused = 0;
    constexpr int seeds = 600;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Random random(seed);
        const std::string damaged = mutated(good, random);
        std::filesystem::remove_all(file.parent_path());
        ASSERT_TRUE(files::replace(file, good) && input::load(file));
        // Even seeds go through files::replace, which leaves a previous copy to restore. Odd seeds
        // overwrite the file in place, so after a refusal no file remains under its name.
        const bool hasPreviousCopy = seed % 2 == 0;
        if (hasPreviousCopy) {
            ASSERT_TRUE(files::replace(file, damaged));
        } else {
            std::ofstream(file) << damaged;
        }

        log::forget();
        scene::load("ControllerSetupMenu");
        game.frames(3);
        EXPECT_TRUE(std::isfinite(length(game.object("LeftStick").position() + game.object("RightStick").position())));
        if (log::count("is damaged") == 0) {
            EXPECT_EQ(liveBindings(), Bindings::fromXml(damaged).value().toXml());
            continue;
        }
        ++refused;
        EXPECT_GE(log::count("The controller file"), 1);
        EXPECT_EQ(liveBindings(), good);
        EXPECT_EQ(files::read(std::filesystem::path(file) += ".damaged"), damaged);
        EXPECT_EQ(files::read(file), hasPreviousCopy ? std::optional(good) : std::nullopt);
    }
    // Both outcomes have to occur, or one of the two branches above was not tried.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, seeds);
}

}  // namespace
}  // namespace zel
