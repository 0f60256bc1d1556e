/*
 * Runs looping and one-off effects in small loaded scenes and compares what the component reports
 * with the number of live particles. Stopping a loop ends its playing state at once, while the
 * count falls to zero only later.
 */
#include "platform/render.h"
#include "support/test_run.h"

namespace zel {
namespace {

TEST(Particles, ALoopReportsPlayingAtOnceAndStoppedAtOnceWhileItsParticlesRunOut) {
    TestRun run;
    run.load("objects: [{name: Fire, Particles: {effect: fire, playOnEnable: false}}]");
    Particles& fire = run.component<Particles>("Fire");
    EXPECT_FALSE(fire.isPlaying());
    fire.play();
    EXPECT_TRUE(fire.isPlaying());
    run.wait(5);
    EXPECT_TRUE(fire.isPlaying());
    fire.stop();
    EXPECT_FALSE(fire.isPlaying());
    EXPECT_GT(fire.particleCount(), 0);
    EXPECT_TRUE(run.until(5, [&] { return fire.particleCount() == 0; }));
}

TEST(Particles, RateAndEmissionSwitchDecideHowManyComeOut) {
    TestRun run;
    run.load("objects: [{name: Smoke, Particles: {effect: smoke}}]");
    Particles& smoke = run.component<Particles>("Smoke");
    const auto emittedInASecond = [&] {
        // Counting starts from none, so after one second the count equals the rate: 40 a second
        // gives 40, give or take one at the edges.
        smoke.clear();
        run.wait(1);
        return smoke.particleCount();
    };
    smoke.setEmissionRate(40);
    EXPECT_NEAR(emittedInASecond(), 40, 1);
    smoke.setEmitting(false);
    EXPECT_EQ(emittedInASecond(), 0);
    smoke.setEmitting(true);
    smoke.setEmissionRate(0);
    EXPECT_EQ(emittedInASecond(), 0);
}

TEST(Particles, AOneOffRemovesItsObjectInScaledTime) {
    TestRun run;
    run.load("objects: [{name: Hit, Particles: {effect: sparks, destroyWhenDone: true}}]");
    const Ref<Object> hit = run.object("Hit");
    time::setScale(0);
    // Two seconds at scale 0 don't bring the effect to its end; its object goes only once scaled
    // time moves again.
    run.wait(2);
    EXPECT_TRUE(hit);
    time::setScale(1);
    EXPECT_TRUE(run.until(2, [&] { return !hit; }));
}

}  // namespace
}  // namespace zel
