/*
 * Checks what should be heard without playing it: by the name of the chosen clip, by whether the
 * snoring object is active, and by a count of particle births. The impact cases each place an
 * effect on a small terrain and ask it for its sound. The other two tests let time pass in a scene
 * and read the state at chosen moments.
 */
#include "platform/render.h"
#include "player/life/life_script.h"
#include "player/spawn.h"
#include "player/weapons/impact_sound.h"
#include "support/test_run.h"

namespace zel {
namespace {

/// Soft, hard and wooden ground, as in the terrain's own test.
constexpr std::string_view grounds = R"(
objects:
  - name: Terrain
    TerrainTools: {}
    Site:
      site:
        theme: countryside
        plan: ".:_\n...\n~=~\n..."
)";

TEST(ImpactSound, ComesFromWhatWasStruckOrElseTheGround) {
    TestRun game;
    game.load(grounds);
    struct Case {
        const char* effect;
        const char* struck;  ///< A prefab, or none for the bare ground.
        Vec3 at;
        const char* heard;
    };
    // Dust takes its sound from the struck object if there is one, and otherwise from the ground:
    // a barrel on stone sounds as a barrel. Blood and sparks keep their own sound whatever lies
    // below, so blood on the wooden bridge is still flesh.
    const Case cases[] = {
        {"hit_dust", nullptr, {-2, 0, 3}, "hit_soil"},   {"hit_dust", nullptr, {2, 0, 3}, "hit_stone"},
        {"hit_dust", nullptr, {0, 0, -1}, "hit_wood"},   {"hit_dust", "barrel", {2, 0, 3}, "hit_barrel"},
        {"hit_dust", "crate", {2, 0, 3}, "hit_wood"},    {"hit_dust", "supercomputer", {-2, 0, 3}, "hit_metal"},
        {"hit_blood", nullptr, {0, 0, -1}, "hit_flesh"}, {"hit_sparks", nullptr, {-2, 0, 3}, "hit_metal"},
    };
    for (const Case& each : cases) {
        const Ref<Object> effect = spawnAt(scene::prefab(each.effect), each.at);
        // The struck object becomes the effect's parent, and that link is what sets these cases
        // apart from the bare ground at the same spot.
        if (each.struck) effect->setParent(scene::copy(scene::prefab(each.struck), each.at, noRotation));
        EXPECT_EQ(effect->get<ImpactSound>()->struckSound().toText(), each.heard)
            << each.effect << " on " << (each.struck ? each.struck : "the ground");
    }
}

TEST(BodyVoice, SnoresOnlyWhileAsleep) {
    TestRun game;
    game.load("objects: [{prefab: soldier, name: AI_Enemy}]");
    Object& snoring = game.object("AI_Enemy/snoring");
    game.script("send AI_Enemy SleepHit 5\nwait 1");
    EXPECT_FALSE(snoring.isActive()) << "before the sleeper has settled";
    game.script("wait 2");
    EXPECT_TRUE(snoring.isActive());
    game.component<LifeScript>("AI_Enemy").WakeUp();
    // The check comes seven seconds after WakeUp, so it does not demand silence at once.
    game.script("wait 7");
    EXPECT_FALSE(snoring.isActive());

    // Three seconds is as long as the first sleep needed to be found snoring above, so the killing
    // hit falls on a snorer and has one frame to silence him.
    game.script("send AI_Enemy SleepHit 5\nwait 3\nsend AI_Enemy BulletHit 9999\nframes 1");
    EXPECT_FALSE(snoring.isActive()) << "the dead";
}

TEST(Particles, CountTheBirthsOfTheFirstEmitterSoThatABlinkCanBeHeard) {
    TestRun game;
    game.load("objects: [{name: Light, Particles: {effect: blink}}]");
    Particles& light = game.component<Particles>("Light");
    // Births at 0, 1, 2 and 3 seconds make 4, and stopping at 3.5 keeps the check half a second
    // from the next one.
    game.script("wait 3.5");
    EXPECT_EQ(light.firstEmitterBirths(), 4) << "one at once, then one a second";
    light.setEmissionRate(4);
    // One second at the new rate adds 4 to the 4 already counted, so changing the rate must not
    // restart the count.
    game.script("wait 1");
    EXPECT_EQ(light.firstEmitterBirths(), 8);
}

}  // namespace
}  // namespace zel
