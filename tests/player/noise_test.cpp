/*
 * Places noise prefabs in an empty scene and checks which listeners get the sound message, at what
 * level, and how many noises remain afterwards. A small component on the listener records what
 * arrives. The later tests count the noise objects themselves, so the frames that pass between
 * copies matter.
 */
#include "player/life/life_script.h"
#include "player/noise/sound_flag_expire_script.h"
#include "support/test_run.h"

namespace zel {
namespace {

class Ear final : public Component {
public:
    static void describe(Type<Ear>& type) { type.message(soundSenseMessage, &Ear::hear); }
    void hear(int level) { heard = level; }
    // Zero stands for having heard nothing, which is what the silent rows of the table expect.
    int heard = 0;
};

// Runs one frame after the copy so that the noise can take effect. Noises made by successive calls
// therefore never share a frame.
void makeNoise(TestRun& game, std::string_view prefab, Vec3 point = {}) {
    scene::copy(scene::prefab(prefab), point, noRotation);
    game.script("frames 1");
}

TEST(Noise, ReachesWhoeverCanHearIt) {
    struct Case {
        const char* noise;
        const char* listener;
        int level;
    };
    // A step carries 5.5 away at a height of 1.5, but not 6.1 away. At a height of 2 it fails even
    // from 1 away, so height has a limit of its own.
    const Case cases[] = {
        {"noise_footstep", "tag: Body, LifeScript: {}, at: [0, 1.5, 5.5]", minorNoise},
        {"noise_footstep", "tag: Body, LifeScript: {}, at: [0, 0, 6.1]", 0},
        {"noise_footstep", "tag: Body, LifeScript: {}, at: [0, 2, 1]", 0},
        {"noise_footstep", "tag: Player, LifeScript: {}", 0},
        {"noise_pistol", "tag: Player, LifeScript: {}, at: [0, 9, 0]", majorNoise},
        {"noise_bomb", "tag: Body, name: AI_Panzer, at: [0, 0, 33]", majorNoise},
        {"noise_bomb", "tag: Body", 0},
    };
    for (const Case& each : cases) {
        TestRun game([](Registry& types) { types.add<Ear>("Ear"); });
        game.load("objects: []");
        const Ref<Ear> ear = game.spawn(fmt::format("{{Ear: {{}}, {}}}", each.listener)).get<Ear>();
        makeNoise(game, each.noise);
        EXPECT_EQ(ear->heard, each.level) << each.noise << " to " << each.listener;
    }
}

TEST(Noise, OfTwoBlastsInOneFrameOneIsLeftToLookInto) {
    TestRun game;
    game.load("objects: []");
    // Copied directly, because makeNoise would run a frame and the two blasts would no longer fall
    // together.
    scene::copy(scene::prefab("noise_bomb"), {1, 0, 0}, noRotation);
    makeNoise(game, "noise_bomb", {2, 0, 0});
    game.script("frames 2\nexpect count SoundTagBomb == 1");
}

TEST(Noise, GunfireDrownsStepsAndIsCutShortOnlyWhileThereIsMuchOfIt) {
    TestRun game;
    game.load("objects: []");
    makeNoise(game, "noise_footstep", {0, 0, 5});
    makeNoise(game, "noise_footstep", {0, 0, 50});
    for (int shot = 0; shot < 12; ++shot) makeNoise(game, "noise_pistol");
    // Twelve shots leave nine after 2 seconds, so three were cut short. A single shot, tried
    // below, lasts about 10 seconds.
    game.script("expect count Footstep == 1\nwait 2\nexpect count HGun1 == 9");

    // Loading a new scene must bring the static count back to 0, or old gunfire would shorten the
    // shots that follow.
    game.load("objects: []");
    EXPECT_EQ(SoundFlagExpireScript::gunfireTagsCount, 0);
    makeNoise(game, "noise_pistol");
    game.script("wait 9.8\nexpect count HGun1 == 1\nwait 0.3\nexpect count HGun1 == 0");
}

}  // namespace
}  // namespace zel
