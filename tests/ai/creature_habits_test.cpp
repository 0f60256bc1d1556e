/*
 * Plays out one creature habit per test: pushes, swing timing, noise, senses, leaps, bombs and
 * dying. The tests stage a CreatureYard from short text definitions, let game time run with
 * `wait`, `frames` or `until`, and then read the blows recorded on the player, the clip that is
 * playing or the state of a script. Order matters: what is set up before a creature is spawned is
 * there for its first look, and a check depends on how much time has run since the last event.
 * Where a test loops over cases, it builds a new yard for each, so nothing carries over.
 */
#include "ai/creatures/proximity_bomb.h"
#include "ai/creatures/zombie_life.h"
#include "creature_yard.h"

namespace zel {
namespace {

TEST(KnockBack, PushesThePlayerAndLeavesHimFreeHoweverItEnds) {
    // The first line just lets the push run its course; the others break it off from the dog's
    // side while it is still going on. They find the dog by name, so it has to be spawned as
    // Biter.
    const std::pair<const char*, const char*> endings[] = {
        {"runs out", "wait 0.7"},         {"death", "send Biter BulletHit 9000"},
        {"stun", "send Biter EMPHit 11"}, {"sleep", "send Biter SleepHit 1"},
        {"removal", "remove Biter"},      {"lost sight", "place Biter 20 0 30"},
    };
    for (const auto& [ending, line] : endings) {
        SCOPED_TRACE(ending);
        CreatureYard yard;
        yard.placePlayer(0, 3);
        yard.creature("{prefab: dog, name: Biter, scale: 1.5}");
        // Stops at the first recorded blow, so that `struckAt` is taken as the push begins.
        ASSERT_TRUE(yard.until(5, [&] { return !yard.blows().empty(); }));
        const float struckAt = yard.player().position().z;
        yard.wait(0.15f);
        // Proves that a push is really under way. Without this check the cases below would also
        // pass for a dog that pushes nobody.
        EXPECT_GT(yard.player().position().z, struckAt + 0.03f);

        yard.script(line);
        yard.frames(2);
        EXPECT_FALSE(yard.playerAgent().hasPath());
        const Vec3 leftAt = yard.player().position();
        // A stopped agent would stand still even with a path left over. Resuming it first means
        // that the 0.4 seconds without movement show there is nothing left to follow.
        yard.playerAgent().resume();
        yard.wait(0.4f);
        EXPECT_LT(distance(yard.player().position(), leftAt), 0.02f);
    }
}

TEST(SwingCycle, StartsOverForWhoeverStepsOutOfReach) {
    CreatureYard yard;
    yard.placePlayer(0, 1.2f);
    // With no run speed the zombie cannot follow, so the player's placing alone decides whether he
    // is in reach: 1.2 is, 3 is not.
    CreatureAgent& zombie = yard.creature("{prefab: zombie, runSpeed: 0}");
    ASSERT_TRUE(yard.until(3, [&] { return yard.plays(zombie, "attack01"); }));
    yard.placePlayer(0, 3);
    yard.wait(1);
    yard.placePlayer(0, 1.2f);
    // The blow has to land between 0.76 and 0.86 seconds after the return. A swing that went on
    // from where it broke off would land sooner.
    yard.wait(0.76f);
    EXPECT_TRUE(yard.blows().empty());
    yard.wait(0.1f);
    ASSERT_EQ(yard.blows().size(), 1U);
    // In the table of creatures_test.cpp a zombie's first blow does 40 and its second 55. Getting
    // 55 here means that the timing starts over but the broken-off swing still uses up its turn.
    EXPECT_EQ(yard.blows()[0].damage, 55);
}

TEST(Zombie, LeavesANoiseAtEachBlowAndWhenAClipAsksAndCriesAtDeath) {
    CreatureYard yard;
    GameDataScript::isSoundOn = true;
    CreatureAgent& zombie = yard.creature("{prefab: zombie}");
    const auto isNoisy = [] { return !scene::findAllWithTag(tags::soundFlag).empty(); };
    // The yard has to be silent at the start, or the next check would prove nothing.
    ASSERT_FALSE(isNoisy());
    zombie.object().send("MeleeAttackSound");
    EXPECT_TRUE(isNoisy());
    // Waits for the first noise to fade. Its flag would otherwise still be there after the blow
    // and pass for the blow's own noise.
    ASSERT_TRUE(yard.until(30, [&] { return !isNoisy(); }));

    yard.placePlayer(0, 1.2f);
    ASSERT_TRUE(yard.until(3, [&] { return !yard.blows().empty(); }));
    EXPECT_TRUE(isNoisy());

    zombie.object().send(hits::bullet, 9000);
    yard.frames(3);
    EXPECT_TRUE(zombie.object().child("cry")->get<AudioSource>()->isPlaying());
}

TEST(CreatureSenses, CamouflageFoolsOnlyZombiesAndOnlyFromAfar) {
    struct Case {
        const char* prefab;
        float away;
        bool isSeen, staysHidden;
    };
    // The columns are prefab, distance, whether the creature goes on alert, and whether the
    // player's stealth outlasts that. The zombie's limit lies between 2.4 and 3. The demon sees
    // him at 9 but leaves the flag set, while the dog at the same distance clears it.
    for (const Case& c : {Case{"zombie", 3, false, true},
                          {"zombie", 2.4f, true, false},
                          {"dog", 9, true, false},
                          {"demon", 9, true, true}}) {
        SCOPED_TRACE(c.prefab);
        CreatureYard yard;
        yard.placePlayer(0, c.away);
        // Set before the creature exists, so that its very first look meets a camouflaged player.
        yard.playerLife().isStealth = true;
        // Doubled braces are literal ones to fmt, so "dog" gives `{prefab: dog}`.
        const CreatureAgent& creature = yard.creature(fmt::format("{{prefab: {}}}", c.prefab));
        yard.wait(0.6f);
        EXPECT_EQ(creature.isOnAlertPursuit, c.isSeen);
        EXPECT_EQ(yard.playerLife().isStealth, c.staysHidden);
    }
}

TEST(CreatureSenses, CrouchingInTheOpenIsNoShelter) {
    for (const char* prefab : {"dog", "zombie", "fat_zombie", "big_cat", "demon", "crawler"}) {
        CreatureYard yard;
        yard.placePlayer(0, 6);
        // The crouch is confirmed before the creature is spawned; a key press that did nothing
        // would otherwise let the test pass with a standing player.
        yard.script("key press C\nwait 1\nexpect field MainPlayer RpgCharachterScript.isCrouching == true");
        yard.creature(fmt::format("{{prefab: {}}}", prefab));
        EXPECT_TRUE(yard.until(8, [&] { return !yard.blows().empty(); })) << prefab;
    }
}

TEST(Creature, KeepsItsOnlyPointAndSurvivesEarlyNoiseAndATargetWithoutAgent) {
    CreatureYard yard;
    CreatureAgent& hopper =
        yard.creature("{prefab: zombie, pause: 0, TZombieAgentScript: {originPatrolPoint: [3, 0, 0]}}");
    // The message arrives straight after the copy is made, before any game time has passed. The
    // dog has to get through it without having run a single frame.
    scene::copy(scene::prefab("dog"), {-30, 0, -30}, noRotation).send("SoundSenseMsg", 2);
    yard.wait(8);
    // With one point and no pause the creature is due to choose its next point again and again,
    // and in eight seconds it must not end up with a different one.
    EXPECT_EQ(hopper.patrolPoint, hopper.originPatrolPoint);

    // Has the tag, a life and a collider, but is given no NavAgent, so a blow that pushes its
    // victim finds no agent to push.
    Object& straw =
        yard.spawn("{tag: Player, at: [6, 0, 0], LifeScript: {life: 20, armor: 3}, BoxCollider: {size: [1, 4, 1]}}");
    const Ref<LifeScript> strawLife = straw.get<LifeScript>();
    EXPECT_TRUE(yard.until(6, [&] { return strawLife->isDead; }));
    EXPECT_TRUE(yard.until(1, [&] { return hopper.isPatroling; }));
}

TEST(Creature, PeacefulOneOnlyStaresUntilItIsHit) {
    CreatureYard yard;
    yard.placePlayer(0, 5);
    CreatureAgent& demon = yard.creature("{prefab: demon, peaceful: true}");
    yard.wait(3);
    EXPECT_LT(length(demon.position()), 0.2f);
    // The player stands 5 away throughout. Since the count stays 0 during the stare and becomes 1
    // after the hit, it is the hit and not the distance that starts the hunt.
    EXPECT_EQ(tally.demonSeenCount, 0);
    demon.object().send(hits::bullet, 20);
    EXPECT_TRUE(yard.until(5, [&] { return !yard.blows().empty(); }));
    EXPECT_EQ(tally.demonSeenCount, 1);
}

TEST(Crawler, LeapsAtWhoKeepsAwayAndFallsWhenShotInTheAir) {
    CreatureYard yard;
    yard.placePlayer(0, 7);
    // At 0.5 the crawler covers at most 3 of the 7 metres in the 6 seconds allowed, so a blow in
    // that time has to come from a leap. Its damage of 60, against 40 for the blows in
    // creatures_test.cpp, confirms it.
    CreatureAgent& crawler = yard.creature("{prefab: crawler, runSpeed: 0.5}");
    yard.wait(2);
    EXPECT_FALSE(yard.plays(crawler, "JumpAttack"));
    ASSERT_TRUE(yard.until(4, [&] { return !yard.blows().empty(); }));
    EXPECT_EQ(yard.blows()[0].damage, 60);

    // Measured from where the first leap ended, to put the player at leaping distance again.
    yard.placePlayer(0, crawler.position().z + 9);
    // The height is part of the condition because the clip alone could be playing while the
    // crawler is still on the ground.
    ASSERT_TRUE(yard.until(6, [&] { return yard.plays(crawler, "JumpAttack") && crawler.position().y > 0.8f; }));
    crawler.object().send(hits::bullet, 9000);
    yard.wait(0.3f);
    EXPECT_LT(crawler.position().y, 0.15f);
}

TEST(Crawler, DruggedOneKeepsToItsTrailUnderFire) {
    CreatureYard yard;
    yard.spawn("{prefab: humanoid, at: [6, 0, 3]}");
    CreatureAgent& crawler = yard.creature("{prefab: drugged_crawler, patrol: [[0, 0, 14]]}");
    yard.wait(2);
    EXPECT_TRUE(yard.plays(crawler, "SleepWalk"));
    crawler.object().send(hits::bullet, 20);
    // The noise and the humanoid are both off to the side of the straight trail, so a crawler that
    // took an interest in either would leave it.
    yard.makeNoise("noise_pistol", {6, 0, 3});
    EXPECT_TRUE(yard.reaches(crawler, {0, 0, 14}, 14, 2));
}

TEST(Dog, LiesDownAtALongStopAndDropsWhenDarted) {
    CreatureYard yard;
    CreatureAgent& dog = yard.creature("{prefab: dog, pause: 85, sentry: true}");
    EXPECT_TRUE(yard.until(2, [&] { return yard.plays(dog, "idle"); }));
    EXPECT_TRUE(yard.until(3, [&] { return yard.plays(dog, "get up"); }));

    dog.object().send(hits::sleep, 1);
    EXPECT_TRUE(yard.plays(dog, "death"));
    yard.placePlayer(0, 3);
    // The sleeping dog has the player within 3 metres and still must not strike. He stays there,
    // so the blows after `WakeUp` show that "death" was played for a sleep and not for a real
    // death.
    yard.wait(3);
    EXPECT_TRUE(yard.blows().empty());
    dog.get<LifeScript>()->WakeUp();
    EXPECT_TRUE(yard.until(4, [&] { return yard.plays(dog, "get up"); }));
    EXPECT_TRUE(yard.until(8, [&] { return !yard.blows().empty(); }));
}

TEST(DogBomb, GoesOffOnceInThreeRingsAndOutlivesItsDog) {
    CreatureYard yard;
    // Pairs of distance and expected loss. The first three bodies stand just inside their rings,
    // and the last two lie on either side of the outer edge: 9.9 still costs 100, 10.1 nothing.
    const std::pair<float, float> lossAt[] = {{2.9f, 2000}, {5.9f, 1000}, {9.9f, 100}, {10.1f, 0}};
    std::vector<Ref<LifeScript>> lives;
    for (const auto& [away, loss] : lossAt) {
        // Held in a variable and not a compile-time constant, which is why fmt needs
        // `fmt::runtime` below.
        const auto decoy = "{{prefab: humanoid, name: DummyBody, life: 9000, armor: 3, at: [{}, 0, 0]}}";
        lives.push_back(yard.spawn(fmt::format(fmt::runtime(decoy), away)).get<LifeScript>());
    }
    Object& bomb = yard.spawn("{AudioSource: {}, ProximityBombScript: {bombRange: 3}}");
    bomb.get<ProximityBombScript>()->dogAgent =
        yard.spawn("{prefab: dog, name: Carrier, at: [-30, 0, -30]}").get<WatchDogAgentScript>();
    // The bomb's `dogAgent` is gone before the first hit, so the explosion has to manage without
    // it.
    yard.script("remove Carrier\nwait 0.2");
    bomb.send(hits::bullet, 5);
    // A second explosion would show in the sums: the nearest body would lose 4000 instead of 2000.
    bomb.send(hits::bullet, 5);
    yard.wait(1);
    for (std::size_t i = 0; i < lives.size(); ++i) EXPECT_NEAR(9000 - lives[i]->remainingLife, lossAt[i].second, 3.1f);
}

TEST(DogBomb, AllyWaitsForAHitThenStopsATank) {
    CreatureYard yard;
    const Ref<LifeScript> tank =
        yard.spawn("{prefab: tank_heavy, at: [-35, 0, -25], oblivious: true}").get<LifeScript>();
    yard.spawn("{prefab: humanoid, at: [4, 0, 0]}");
    CreatureAgent& dog = yard.creature("{prefab: ally_bomb_dog}");
    yard.wait(3);
    // The humanoid 4 metres away does not tempt the dog during these three seconds; it sets off
    // after the hit that follows.
    EXPECT_LT(length(dog.position()), 0.2f);
    dog.object().send(hits::sleep, 30);
    EXPECT_TRUE(yard.until(15, [&] { return tank->isDead; }));
}

TEST(DogBomb, FourStopTheAlliedTank) {
    CreatureYard yard;
    const Ref<LifeScript> tank = yard.spawn("{prefab: tank_allied, operators: 1}").get<LifeScript>();
    int dogs = 0;
    // The limit of 6 ends the loop if the tank holds out. The count goes up after each round, so a
    // tank destroyed by the fourth bomb leaves `dogs` at 4.
    for (; dogs < 6 && !tank->isDead; ++dogs) {
        const auto bomb = yard.spawn("{prefab: bomb_dog, at: [-14, 0, 0], yaw: 90}").getBelow<ProximityBombScript>();
        ASSERT_TRUE(yard.until(10, [&] { return bomb->isDead; }));
        yard.wait(0.5f);
    }
    EXPECT_EQ(dogs, 4);
}

TEST(ZombieLife, DiesAtTheThirdBlowThenBleedsAndGoes) {
    CreatureYard yard;
    const Ref<Object> body = yard.spawn(
        "{Model: {model: zombie}, Animation: {clips: zombie}, BoxCollider: {},"
        " ZombieLifeScript: {headCollider: '@.', bloodPuddlePrefab: blood_puddle}}");
    const auto life = body->get<ZombieLifeScript>();
    // The -500 must neither count nor heal. Counted, it would make the third message deadly; as
    // healing, it would leave the body alive after the EMP hit of 40 below.
    for (const int damage : {40, -500, 40}) body->send(hits::melee, damage);
    EXPECT_TRUE(yard.plays(*life, "damage01"));
    EXPECT_FALSE(life->isDead);
    body->send(hits::emp, 40);
    EXPECT_TRUE(life->isDead);
    EXPECT_FLOAT_EQ(body->get<Animation>()->speed("death"), 0.2f);
    // Counts frames from the death: no puddle after 60, one after 61. Another 99 make 160 with the
    // body still there, and the 161st removes it.
    yard.script("frames 60\nexpect count blood_puddle == 0\nframes 1\nexpect count blood_puddle == 1\nframes 99");
    EXPECT_TRUE(body);
    yard.frame();
    EXPECT_FALSE(body);
}

}  // namespace
}  // namespace zel
