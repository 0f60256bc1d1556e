/*
 * Drives a simulated keyboard and pad with short scripts and checks what the named input entries
 * report to code that polls them. The fixture loads one object, Owner, whose anchor a scan is tied
 * to, and hands out live entries that tests edit in place. Script lines set the state of the
 * devices, and a frame must pass before the entries show it. The saving tests write the bindings
 * below the user folder and load them back, while the last test parses XML without a running game.
 */
#include "platform/input.h"

#include <fstream>

#include "platform/files.h"
#include "platform/input/bindings.h"
#include "platform/ui.h"
#include "support/test_run.h"

namespace zel {
namespace {

class Input : public testing::Test {
protected:
    Input() { game.load("objects: [{name: Owner, Anchor: {}}]"); }
    // The reference leads into the live configuration, so assigning to it changes what later
    // frames read. The name must exist, because the result is dereferenced unchecked.
    static AxisEntry& entry(std::string_view name) { return *input::findEntry("Gamepad", name); }
    static std::filesystem::path file() { return files::userFolder() / "pad" / "bindings.xml"; }

    /// Takes the first candidate that is not the key A.
    void scan(ScanSettings settings) {
        // A result left from an earlier scan would end the new one at its first candidate, since
        // the callback returns whether a result is present.
        result.reset();
        input::startScan(game.component<Anchor>("Owner"), settings, [this](const ScanResult& candidate) {
            if (candidate.key != input::keyNamed("A")) result = candidate;
            return result.has_value();
        });
    }

    TestRun game;
    // A scan that times out or is cancelled fills this too, with the kind none. It stays empty
    // only while no candidate but A has been offered.
    std::optional<ScanResult> result;
};

TEST_F(Input, AxesReachExactlyOneWithTheRightSigns) {
    // The rows share one run, so each starts from the state the last one left. D is still down
    // when axis 0 goes to 1 again, and the two together must give 1, not 2. Axis 1 is set back to
    // 0 before S goes down, as the row before left it at -1.
    const std::tuple<const char*, const char*, float> cases[] = {{"axis 0 1", "Horizontal", 1},
                                                                 {"axis 0 -1", "Horizontal", -1},
                                                                 {"axis 0 0.1", "Horizontal", 0},
                                                                 {"key down D", "Horizontal", 1},
                                                                 {"axis 0 1", "Horizontal", 1},
                                                                 {"axis 1 -1", "Vertical", 1},
                                                                 {"axis 1 0\nkey down S", "Vertical", -1},
                                                                 {"axis 3 1", "Vertical_AnalogR", 1},
                                                                 {"axis 2 1", "Unknown", 0}};
    for (const auto& [action, name, expected] : cases) {
        game.script(action);
        game.frame();
        EXPECT_EQ(input::axis(name), expected) << action;
    }
}

TEST_F(Input, EdgesLastOneFrameAndAPadMayBePulledOutWhileHeld) {
    game.script("pad down 0\naxis 0 1\nframes 1");
    // Asking twice shows that reading an edge does not use it up within the frame.
    EXPECT_TRUE(input::wasPressed("Submit") && input::wasPressed("Submit"));
    EXPECT_TRUE(input::isKeyHeld(KeyCode::Joystick1Button0));
    // The bindings are reloaded while the button is down. The next frame must go on reading it as
    // held, with no second press.
    ASSERT_TRUE(input::save(file()) && input::load(file()));
    game.frame();
    EXPECT_TRUE(input::isHeld("Submit") && !input::wasPressed("Submit"));

    // No script line lets go of the button or centres the stick; pulling out the pad has to do
    // both.
    game.script("unplug\nframes 1");
    EXPECT_TRUE(input::wasReleased("Submit"));
    EXPECT_EQ(input::axis("Horizontal"), 0);
    game.script("pad down 6\nframes 1");
    EXPECT_TRUE(input::wasPressed("START"));
}

TEST_F(Input, ATriggerCanBeAButton) {
    entry("RB").type = InputType::AnalogButton;
    entry("RB").axis = 5;
    // An axis used as a button counts as held at its full value: 0.9 is not enough, 1 is.
    game.script("axis 5 0.9\nframes 1");
    EXPECT_FALSE(input::isHeld("RB"));
    game.script("axis 5 1\nframes 1");
    EXPECT_TRUE(input::wasPressed("RB"));
}

TEST_F(Input, AScanOffersCandidatesWhileEntriesReadIdle) {
    scan({ScanKind::key | ScanKind::joystickButton});
    // A is offered and refused, so the scan goes on. Axis 3 is not among the kinds asked for and
    // is passed over, but stays deflected for the second scan below.
    game.script("key down A\naxis 3 -1\nframes 2");
    EXPECT_TRUE(input::isScanning());
    EXPECT_EQ(input::axis("Horizontal"), 0);
    game.script("pad down 0\nframes 1");
    EXPECT_EQ(result.value().key, KeyCode::JoystickButton0);
    // The button that ends the scan is also bound to Submit. It must not act as a press in this
    // frame, nor in the next while it is still down.
    EXPECT_FALSE(input::isScanning() || input::wasPressed("Submit"));
    game.frame();
    EXPECT_FALSE(input::wasPressed("Submit"));

    // The script does not touch the axis again: a scan also offers an axis that was deflected
    // before it began.
    scan({ScanKind::joystickAxis});
    game.frame();
    EXPECT_EQ(result.value().joystickAxis, 3);
    EXPECT_EQ(result->axisValue, -1);
}

TEST_F(Input, AScanEndsEmptyOnTimeOutOrCancelAndSilentlyWithItsOwner) {
    // With game time standing still the timeout must run on real time. At 30 frames a second, 29
    // frames are too few for 1 s and the 30th completes it.
    time::setScale(0);
    scan({.kinds = ScanKind::key, .timeout = 1});
    game.frames(29);
    EXPECT_FALSE(result);
    game.frame();
    EXPECT_EQ(result.value().kind, ScanKind::none);

    scan({.kinds = ScanKind::key, .cancelEntry = "BACK"});
    game.script("key press Escape");
    EXPECT_EQ(result.value().key, KeyCode::None);

    scan({ScanKind::key});
    // B would be accepted by a living scan, so an empty result shows that the callback went with
    // its owner.
    game.script("remove Owner\nframes 1\nkey press B");
    EXPECT_FALSE(result || input::isScanning());
}

TEST_F(Input, TheFileGivesEverythingBackToTheSameEntries) {
    AxisEntry& shoulder = entry("LB");
    shoulder = {.name = "LB",
                .description = "<a & b>",
                .deadZone = 0.19f,
                .invert = true,
                .type = InputType::AnalogButton,
                .axis = 3};
    const AxisEntry saved = shoulder;
    ASSERT_TRUE(input::save(file()));
    const std::string xml = files::read(file()).value();
    EXPECT_TRUE(xml.starts_with(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<Input playerOneDefault=\"Gamepad\""));
    // The dead zone has to appear as the short 0.19, not with the further digits of the nearest
    // float.
    EXPECT_NE(xml.find("<altNegative>None</altNegative>\n      <deadZone>0.19</deadZone>\n      <gravity>1</gravity>"),
              xml.npos);

    shoulder.axis = 0;
    ASSERT_TRUE(input::load(file()));
    // Loading writes into the existing entry rather than replacing it, so references obtained
    // earlier stay good.
    EXPECT_EQ(&entry("LB"), &shoulder);
    EXPECT_EQ(shoulder, saved);

    // The temporary stream closes at the end of the statement, so the half document is on disk
    // before it is loaded.
    std::ofstream(file()) << xml.substr(0, xml.size() / 2);
    EXPECT_FALSE(input::load(file()));
    EXPECT_FALSE(input::load(file().parent_path() / "missing.xml"));
    EXPECT_EQ(entry("LB"), saved);
}

TEST_F(Input, AFailedSaveIsLoggedAndLeavesTheOldFile) {
    ASSERT_TRUE(input::save(file()));
    const std::string old = files::read(file()).value();
    // Appending to the returned path gives bindings.xml.tmp. The save above must come first, as
    // this call creates one level only and needs the folder pad.
    std::filesystem::create_directory(file() += ".tmp");  // In the way of the new copy.
    entry("LB").axis = 3;
    EXPECT_FALSE(input::save(file()));
    EXPECT_EQ(log::count("Failed to save"), 1);
    EXPECT_EQ(files::read(file()), old);
}

TEST_F(Input, BindingsRescuedFromThePreviousCopyLoadAgain) {
    entry("LB").axis = 3;
    // The second save turns the first into the previous copy, so that both hold axis 3.
    ASSERT_TRUE(input::save(file()) && input::save(file()));
    std::ofstream(file()) << R"(<Input playerOneDefault="Gamepad"/>)";
    // The second round shows that a rescue does not use up the copy it reads. Axis 0 is set each
    // time so that a load which changes nothing fails.
    for (int run = 0; run < 2; ++run) {
        entry("LB").axis = 0;
        ASSERT_TRUE(input::load(file()));
        EXPECT_EQ(entry("LB").axis, 3);
    }
}

TEST(Bindings, ReadLenientlyButFailWholeOnAnUnreadableValue) {
    // The fields go into an entry named e. The foreign element and the nameless entry after it
    // must be skipped, which is why one entry is expected.
    const auto read = [](const std::string& fields) {
        return Bindings::fromXml("<Input><InputConfiguration name='c'><AxisConfiguration name='e'>" + fields +
                                 "</AxisConfiguration><Other/><AxisConfiguration/></InputConfiguration></Input>");
    };
    // An unknown type or key name falls back to the default of its field, and 9 is the highest
    // axis accepted.
    const auto sparse =
        read("<type>what</type> <positive>joystick4button19</positive> <negative>?</negative> <axis>9</axis>");
    const AxisEntry expected{.name = "e", .positive = static_cast<KeyCode>(429), .axis = 9};
    EXPECT_EQ(sparse.value().configurations.at(0).entries, std::vector{expected});

    // Unlike unknown names, a malformed or out-of-range value makes the whole document fail, so no
    // half-read bindings come back.
    for (const char* bad : {"<gravity>1,5</gravity>", "<gravity>nan</gravity>", "<snap>2</snap>", "<axis/>", "<axis>",
                            "<axis>10</axis>", "<joystick>-1</joystick>"}) {
        EXPECT_FALSE(read(bad)) << bad;
    }
}

}  // namespace
}  // namespace zel
