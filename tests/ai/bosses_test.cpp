/*
 * Plays out boss fights in a loaded scene and checks them by their timing and damage. Each test
 * builds an Arena, moves the player to set the distance, and then watches clips, active objects,
 * colliders or the player's life while game time runs. The checks depend on their order, since a
 * wait, a clip that is awaited and a hit that is awaited all use up time that the next window
 * counts from. Damage is read from the player's loss of life, with his armour added back.
 */
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/navigation.h"
#include "player/life/life_script.h"
#include "state/game_data.h"
#include "support/test_run.h"

namespace zel {
namespace {

/// One boss in the middle of open ground, facing a player who stands out of its reach and can take anything.
class Arena : public TestRun {
public:
    // The argument goes in last, so it may carry more keys after the prefab: "demon_lord, summons:
    // []" becomes {name: Boss, yaw: 180, prefab: demon_lord, summons: []}. Braces inside it stay
    // single, because fmt parses only the format string. The boss stands at the origin unless an
    // "at" is given, and yaw 180 turns it towards the player at z = -28.
    explicit Arena(std::string_view prefabAndParams) {
        GameDataScript::selectedMissionString = "Training_9";
        run().loadNow("boss_arena");
        wait(1.5f);
        placePlayer(0, -28);
        life().armor = 3;
        life().remainingLife = fullLife;
        spawn(fmt::format("{{name: Boss, yaw: 180, prefab: {}}}", prefabAndParams));
        wait(0.1f);
    }

    void wait(float seconds) { script(fmt::format("wait {}", seconds)); }
    void placePlayer(float x, float z) { script(fmt::format("place MainPlayer {} 0 {}", x, z)); }
    bool isActive(std::string_view path) { return object(path).isActive(); }
    bool plays(std::string_view path, std::string_view clip) { return component<Animation>(path).isPlaying(clip); }
    bool burns(std::string_view path) { return object(path).get<Collider>()->isEnabled(); }
    [[nodiscard]] bool startsClip(std::string_view path, std::string_view clip, float seconds) {
        return until(seconds, [&] { return plays(path, clip); });
    }

    /// The damage of the next hit, before armour; 0 if none comes in time.
    int nextHit(float seconds) {
        // Life is refilled first, so earlier hits do not count. A blow of 130 against armour 3
        // leaves 9873, and 10000 - 9873 + 3 gives 130 again. A result of 0 means that the whole
        // time has passed, so expecting 0 is also a wait.
        life().remainingLife = fullLife;
        if (!until(seconds, [&] { return life().remainingLife < fullLife; })) return 0;
        return roundToInt(fullLife - life().remainingLife + life().armor);
    }

private:
    // Far above the largest blow expected here, 400, so the player outlives each test and a hit is
    // never cut short by his death.
    static constexpr float fullLife = 10000;
    LifeScript& life() { return component<LifeScript>("MainPlayer"); }
};

struct Sleeper {
    const char* prefab;
    const char* waking;
};
// The two share their behaviour but not the name of the clip they wake with.
constexpr Sleeper guardians[] = {{"knight", "WakeUp"}, {"fire_guardian", "Wake"}};

TEST(Guardian, SleepsThroughHitsUntilItsTriggerAndDropsItsWallOnceAwake) {
    for (const auto& [prefab, waking] : guardians) {
        SCOPED_TRACE(prefab);
        Arena game(prefab);
        game.placePlayer(0, -13);
        game.script("send Boss BulletHit 50");
        // At 13 m he is outside the trigger, so neither the bullet nor six seconds of waiting may
        // bring an attack or a step.
        EXPECT_EQ(game.nextHit(6), 0);
        EXPECT_LT(length(game.object("Boss").position()), 0.1f);

        game.placePlayer(0, -8);
        ASSERT_TRUE(game.startsClip("Boss", waking, 0.2f));
        // The wall must outlast most of the waking: it still stands 2.8 s after the clip is seen
        // and is gone by 3.4 s.
        game.wait(2.8f);
        EXPECT_TRUE(game.isActive("Ward"));
        game.wait(0.6f);
        EXPECT_FALSE(game.isActive("Ward"));
        EXPECT_GT(game.nextHit(8), 0);
    }
}

TEST(Guardian, WallGoesHoweverTheWakingEnds) {
    for (const auto& [prefab, waking] : guardians) {
        // One blow interrupts the waking and the other kills during it. Either way the wall has to
        // fall, or the player would stay shut in with nothing left to open it.
        for (const auto* blow : {"EMPHit 10", "CannonHit 99999"}) {
            SCOPED_TRACE(fmt::format("{} {}", prefab, blow));
            Arena game(prefab);
            game.placePlayer(0, -8);
            ASSERT_TRUE(game.startsClip("Boss", waking, 0.2f));
            game.script(fmt::format("send Boss {}", blow));
            EXPECT_TRUE(game.until(3.5f, [&] { return !game.isActive("Ward"); }));
        }

        // Here death comes before the trigger is touched. Stepping into it afterwards must not
        // start the waking clip, yet the wall still has to be down.
        Arena game(prefab);
        game.script("send Boss CannonHit 99999");
        game.placePlayer(0, -8);
        EXPECT_FALSE(game.startsClip("Boss", waking, 1)) << "a corpse woke";
        EXPECT_FALSE(game.isActive("Ward"));
    }
}

TEST(Guardian, TakesALevelsTriggerAndWall) {
    Arena game(R"(knight, warded: false, wake: {prefab: seen_trigger, at: [15, 0, -15]},
                  wall: {prefab: barricade, name: Wall, at: [0, 0, 5]})");
    // Five metres is nearer than the 8 m that wakes the knight elsewhere, so his staying asleep
    // shows that only the level's trigger at (15, -15) counts now.
    game.placePlayer(0, -5);
    EXPECT_FALSE(game.startsClip("Boss", "WakeUp", 1));
    game.placePlayer(15, -15);
    EXPECT_TRUE(game.until(3.5f, [&] { return !game.isActive("Wall"); }));
}

TEST(Knight, TakesHisSwordThenChargesUnshakenByBullets) {
    Arena game("knight");
    game.placePlayer(0, -8);
    // The swap of the planted sword for the one in his hand falls between 2.2 and 2.7 s after the
    // player steps near.
    game.wait(2.2f);
    EXPECT_FALSE(game.isActive("HandSword"));
    game.wait(0.5f);
    EXPECT_TRUE(game.isActive("HandSword"));
    EXPECT_FALSE(game.isActive("PlantedSword"));

    game.placePlayer(0, -16);
    ASSERT_TRUE(game.startsClip("Boss", "Attack2", 6));
    // The bullet is sent just as the charge begins. If it broke the attack off, the blow of 130
    // would not land in its window, 2.1 to 3.3 s after the clip is seen.
    game.script("send Boss BulletHit 50");
    EXPECT_EQ(game.nextHit(2.1f), 0);
    EXPECT_EQ(game.nextHit(1.2f), 130);
}

TEST(FireGuardian, BurnsWhoStandsInItsBreathAndTrailsWhoStepsAside) {
    Arena game("fire_guardian");
    game.placePlayer(0, -10);
    game.wait(3);
    game.placePlayer(0, -18);
    ASSERT_TRUE(game.startsClip("Boss", "Attack1", 4));
    EXPECT_EQ(game.nextHit(0.6f), 0);
    EXPECT_EQ(game.nextHit(1), 40);
    // A step of 6 m to the side while the breath is still going: the beam follows too slowly to
    // burn him within the next second.
    game.placePlayer(6, -18);
    EXPECT_EQ(game.nextHit(1), 0);

    // Killed soon after breathing fire, it must not leave the beam's collider on, for that would
    // go on burning whoever walks through.
    game.script("send Boss CannonHit 99999\nwait 1");
    EXPECT_FALSE(game.burns("FireBeam"));
}

TEST(Samurai, PosesThenDashesAndVanishesAtDeath) {
    Arena game("samurai");
    game.placePlayer(0, -9);
    ASSERT_TRUE(game.startsClip("Boss", "Attack1Pose", 1.5f));
    // The pose is a warning of at least two seconds. The dash must strike within the second after
    // it and leave him no more than 3 m from the player, who stood 9 m away.
    EXPECT_EQ(game.nextHit(2), 0);
    EXPECT_EQ(game.nextHit(1), 100);
    game.script("expect distance Boss MainPlayer <= 3\nsend Boss CannonHit 99999");
    EXPECT_EQ(game.nextHit(3), 0);
    EXPECT_FALSE(game.isActive("Boss/hips"));
}

TEST(Samurai, AlternatesHisCutsAtArmsLength) {
    Arena game("samurai");
    game.component<NavAgent>("MainPlayer").speed = 0;  // Or the first cut would push him out of reach.
    game.placePlayer(0, -0.9f);
    EXPECT_EQ(game.nextHit(4), 50);
    EXPECT_EQ(game.nextHit(2), 20);
}

TEST(Commander, ChasesWithoutStrikingOrFleesWhateverHappens) {
    {
        // The inner braces destroy this arena before the next one is built, so the two scenes do
        // not overlap.
        Arena game("commander");
        game.placePlayer(0, -10);
        EXPECT_EQ(game.nextHit(10), 0);
        game.script("expect distance Boss MainPlayer < 2");
    }
    Arena game("fleeing_commander, patrol: [[0, 0, 18]]");
    game.spawn("{prefab: exit_portal, at: [0, 0, 18]}");
    game.placePlayer(0, -3);
    // A blow that kills other bosses must not stop this one: it has to go inactive within 12 s,
    // and beyond z = 15, which shows that it got to the portal at 18 and did not drop where it was
    // hit.
    game.script("send Boss CannonHit 99999\nuntil 12 active Boss == false");
    EXPECT_GT(game.object("Boss").position().z, 15);
}

TEST(DemonLord, RisesSummonsInTurnAndAttacksByDistance) {
    Arena game("demon_lord, summons: [bottle, crate], leftCircle: [-9, 0, -6], rightCircle: [9, 0, -6]");
    EXPECT_FALSE(game.isActive("PowerCrystal"));
    EXPECT_FALSE(game.burns("HandFlame") || game.burns("Hellfire"));

    game.placePlayer(0, -20);
    ASSERT_TRUE(game.startsClip("DemonLord", "Grawl", 3));
    // The first kind appears between 1.9 and 2.1 s after the roar is seen, two at a time.
    game.script("wait 1.9\nexpect count Bottle == 0\nwait 0.2\nexpect count Bottle == 2");
    EXPECT_TRUE(game.isActive("PowerCrystal"));
    EXPECT_EQ(game.nextHit(3.5f), 30);
    ASSERT_TRUE(game.until(15, [&] { return game.burns("Hellfire"); }));
    EXPECT_EQ(game.nextHit(1), 45);

    // From 20 m he used blows of 30 and 45; at 8 m he answers with one of 400, and then a pause of
    // at least three seconds.
    game.placePlayer(8, 0);
    EXPECT_EQ(game.nextHit(1.3f), 400);
    EXPECT_EQ(game.nextHit(3), 0);

    // Each time he loses his target he calls the next kind.
    game.placePlayer(0, -28);
    game.script("wait 4\nexpect count Crate == 2");
    // A fifth of a second in view is enough for him to find his target again, so that the next
    // retreat counts as a new loss.
    game.placePlayer(0, -20);
    game.wait(0.2f);
    game.placePlayer(0, -28);
    // The list of two starts over after its end: bottle, crate, bottle. The count is 4 because the
    // first pair is still there.
    game.script("wait 4\nexpect count Bottle == 4");
}

TEST(DemonLord, FirstTurnStartsFromWhereHeFaces) {
    Arena game("demon_lord, summons: [], at: [0, 0, -5]");
    game.placePlayer(0, -20);
    const Object& lord = game.object("DemonLord");
    // He starts out facing -z and the player is that way too, so his forward z must not turn
    // positive at any time. A turn begun from yaw 0 would show up here as a look towards +z.
    EXPECT_FALSE(game.until(8, [&] { return lord.forward().z > 0; }));
    // Without this the test would also pass for a lord who never stirred.
    game.script("expect field DemonLord AI_DiabloScript.isAtRest == false");
}

TEST(DemonLord, BrokenCrystalPutsOutHisFlames) {
    // Without the watcher that swaps him for his corpse, which would hide the flames anyway.
    Arena game("demon_lord, summons: [], override: {lord: {DisableOnDeath: remove}}");
    game.placePlayer(0, -20);
    ASSERT_TRUE(game.until(9, [&] { return game.burns("HandFlame"); }));
    game.script("send PowerCrystal MeleeHit 99999\nframes 2");
    EXPECT_FALSE(game.burns("HandFlame"));
    // Twenty seconds without a hit covers his other attacks as well as the flames in his hands.
    EXPECT_EQ(game.nextHit(20), 0);
    game.script("expect count FallenDemonLord == 1");
}

TEST(Boss, RoarsDoNotPileUpWhileTheGameIsPaused) {
    struct Case {
        const char* prefab;
        const char* roarer;
        const char* clip;
    };
    // The first element names its type so that the list's type can be deduced; the second may then
    // be bare braces.
    for (const Case& each : {Case{"fire_guardian", "Boss", "Attack1"}, {"demon_lord", "DemonLord", "Grawl"}}) {
        SCOPED_TRACE(each.prefab);
        audio::Output output = audio::Output::openLoopback();
        Arena game(each.prefab);
        // Sounds played through zel::sounds find no source while this is false, and the silence
        // checked below would prove nothing.
        GameDataScript::isSoundOn = true;
        game.placePlayer(0, -10.5f);
        const Animation& clips = game.component<Animation>(each.roarer);
        ASSERT_TRUE(game.until(10, [&] { return clips.normalizedTime(each.clip) >= 0.2f; }));
        // Together with the line above this pins the pause between 0.2 and 0.21 of the clip. A
        // later stop would miss the moment under test.
        ASSERT_LE(clips.normalizedTime(each.clip), 0.21f);

        // At scale 0 frames still run but clips stand still, so whatever is tied to this point of
        // the clip could fire again on each frame.
        time::setScale(0);
        for (const Ref<Object>& root : scene::roots()) {
            for (const Ref<AudioSource>& source : root->getAllBelow<AudioSource>()) {
                source->stop();
                // Only the roarer's own source stays audible. As that one has just been stopped
                // too, any sound after this was started during the pause.
                source->mute = &source->object() != &clips.object();
            }
        }
        // Drains what was already mixed before the frames run, so that the samples read below hold
        // only what those frames started.
        output.render(5);
        game.script("frames 5");
        EXPECT_TRUE(std::ranges::all_of(output.render(1), [](Vec2 sample) { return length(sample) < 0.002f; }));
    }
}

TEST(Plant, SpraysOnlyBetweenItsClipsEventsAndOnlyWithinRange) {
    Arena game("plant");
    EXPECT_EQ(game.nextHit(2), 0);
    game.placePlayer(7, 0);
    // The clip starts well before the sap does: nothing for 1.1 s, then a hit of 10 within the
    // next second, and the collider goes off again afterwards.
    EXPECT_EQ(game.nextHit(1.1f), 0);
    EXPECT_EQ(game.nextHit(1), 10);
    ASSERT_TRUE(game.until(2, [&] { return !game.burns("Sap"); }));
    game.placePlayer(14, 0);
    // Watches the collider and not the player's life, since a spray that merely fell short at 14 m
    // would do no damage either.
    EXPECT_FALSE(game.until(8, [&] { return game.burns("Sap"); }));

    game.placePlayer(7, 0);
    EXPECT_EQ(game.nextHit(3), 10);
    game.script("send Boss CannonHit 99999\nframes 2");
    EXPECT_EQ(game.nextHit(5), 0);
}

}  // namespace
}  // namespace zel
