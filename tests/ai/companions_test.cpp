/*
 * Checks the characters that fight at the player's side: that they keep up with him, pick a
 * suitable attack, spare civilians and stay down once beaten. Each scene is a fresh GuardYard,
 * built again for every pass of a loop so that cases do not disturb one another. Results are read
 * from positions, from life lost and from the static counters of LifeScript.
 */
#include "ai/guard_yard.h"
#include "ai/soldier/ai_alice_script.h"
#include "world/machines/machine_life_script.h"

namespace zel {
namespace {

TEST(Companions, KeepUpWithThePlayer) {
    for (const char* prefab : {"follower", "medic", "alice"}) {
        GuardYard yard;
        yard.placePlayer(10, 2.5f);
        Object& companion = yard.spawn(fmt::format("{{prefab: {}, at: [10, 0, 0]}}", prefab));
        // The player goes 27.5 m, so a companion that stayed behind would fail by a wide margin.
        yard.script("wait 1\ngo 10 30\nwait 3");
        EXPECT_LT(companion.distanceTo(yard.player()), 3.5f) << prefab;
    }
}

TEST(Companions, AnAllyFightsUncountedAndIsNotPinnedByASleeper) {
    GuardYard yard;
    auto& ally = yard.person("{prefab: ally, patrol: [[0, 0, 0], [-10, 0, 0]]}");
    auto& sleeper = yard.person("{prefab: soldier, at: [3, 0, 8], yaw: 180, life: 500}");
    // Both must have been hit before the enemy is put to sleep, so that the ally has a fight to
    // break off. He then has to go on to the far end of his patrol, and none of this may count as
    // the player being seen or pursued.
    ASSERT_TRUE(yard.until(5, [&] { return ally.agentLife->isAttacked && sleeper.agentLife->isAttacked; }));
    sleeper.object().send("SleepHit", 5.0f);
    EXPECT_TRUE(yard.reaches(ally, {-10, 0, 0}, 40));
    EXPECT_EQ(tally.playerTotalSeenCount, 0);
    EXPECT_FALSE(LifeScript::isPlayerOnPursuit);
}

TEST(Sniper, ChoosesHerAttackByTheDistance) {
    // Distance to the target and the damage of the attack expected there. The middle range does
    // the most: 1300 at 6 m, against 100 at arm's length and 1000 at 13 m.
    const std::pair<float, float> cases[] = {{1.2f, 100}, {6, 1300}, {13, 1000}};
    for (const auto& [metres, damage] : cases) {
        GuardYard yard;
        yard.spawn("{prefab: alice, sentry: true}");
        const auto definition = "{{prefab: humanoid, name: AI_Enemy, at: [0, 0, {}], life: 5000, armor: 3}}";
        // fmt checks format strings while compiling. This one sits in a plain variable, so it has
        // to be marked as a runtime string.
        auto& target = *yard.spawn(fmt::format(fmt::runtime(definition), metres)).get<LifeScript>();
        ASSERT_TRUE(yard.until(6, [&] { return target.remainingLife < 5000; })) << metres;
        yard.wait(0.5f);
        // Armour takes 3 off, so 1300 shows as 1297. Half a second after the first loss the total
        // must still be that of one attack.
        EXPECT_EQ(5000 - target.remainingLife, damage - 3) << metres;
    }
}

TEST(Sniper, ClearsACampSparesCiviliansAndFollowsOn) {
    GuardYard yard;
    yard.placePlayer(0, -2);
    Object& alice = yard.spawn("{prefab: alice}");
    yard.spawn("{prefab: civilian, at: [-4, 0, 4]}");
    yard.spawn("{prefab: soldier, at: [2, 0, 9]}");
    yard.spawn("{prefab: soldier, at: [8, 0, 9], yaw: 180}");
    // The civilian stands about 5.7 m from her and the soldiers 9 and 12 m, so picking the nearest
    // person regardless of side would show in the civilian count.
    ASSERT_TRUE(yard.until(15, [] { return LifeScript::enemyDeadCount == 2; }));
    yard.script("go 0 -20\nwait 8");
    EXPECT_LT(alice.distanceTo(yard.player()), 3.5f);
    EXPECT_EQ(LifeScript::civilianDeadCount, 0);
}

TEST(Sniper, ShootsATargetWithoutLifeOrAgentAndOutlivesIt) {
    GuardYard yard;
    yard.spawn("{prefab: alice, sentry: true}");
    Object& effigy = yard.spawn("{tag: Body, at: [0, 1, 5], BoxCollider: {}, MachineLifeScript: {life: 9000}}");
    ASSERT_TRUE(yard.until(6, [&] { return effigy.get<MachineLifeScript>()->isAttacked; }));
    effigy.destroy();
    // Nothing is expected after this: the check is that she runs on for three seconds with her
    // target destroyed.
    yard.wait(3);
}

TEST(Sniper, AimsLevelAtATargetThatSheHasNotMeasured) {
    GuardYard yard;
    auto& alice = *yard.spawn("{prefab: alice, sentry: true}").get<AI_AliceScript>();
    // The target is set by hand and the clip started directly, which skips her own search and its
    // measuring of the distance. An angle that is not a number would spoil the whole rotation, so
    // looking at w is enough.
    alice.targetPlayer = yard.spawn("{name: Unseen}");
    alice.get<Animation>()->play("StandShoot");
    yard.wait(0.1f);
    EXPECT_FALSE(std::isnan(alice.spine2Transform->localRotation().w));
}

TEST(Sniper, ReturnsToHerPostAfterANoise) {
    GuardYard yard;
    auto& alice =
        *yard.spawn("{prefab: alice, sentry: true, AI_AliceScript: {senseSounds: true}}").get<AI_AliceScript>();
    // The noise is 12 m from her post at the origin, and she must first go to it; otherwise the
    // return would be met by never leaving.
    yard.makeNoise("noise_pistol", {0, 0, -12});
    ASSERT_TRUE(yard.reaches(alice, {0, 0, -12}, 8, 3));
    EXPECT_TRUE(yard.reaches(alice, {0, 0, 0}, 20, 3));
}

TEST(Sniper, OnceDownStaysDownAndStill) {
    GuardYard yard;
    auto& alice = *yard.spawn("{prefab: alice}").get<AI_AliceScript>();
    yard.wait(2);
    alice.object().send("BulletHit", 1700.0f);
    EXPECT_TRUE(alice.isDying);
    yard.wait(0.5f);
    // A copy taken after she has had time to fall, so the strong blow that follows is measured
    // against where she lies and not where she stood.
    const Vec3 fallen = alice.position();
    alice.object().send("MeleeHitStrong", 20.0f);
    yard.wait(3);
    EXPECT_LT(distance(alice.position(), fallen), 0.1f);
    EXPECT_TRUE(alice.get<Animation>()->isPlaying("DownIdle"));
}

}  // namespace
}  // namespace zel
