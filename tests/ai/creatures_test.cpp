/*
 * Puts every row of one table through the same three tests: a whole life from patrol to death, a
 * noise with nobody to hunt, and a stun. The fixture gives each test its own CreatureYard; `place`
 * spawns the row's prefab ready to act, and `expectBlows` holds what the player's recorder noted
 * against the row. A new creature needs a new row and no new test, as long as its clips and blow
 * timing can be written in the table's terms.
 */
#include "ai/creatures/guardian.h"
#include "creature_yard.h"

namespace zel {
namespace {

struct Kind {
    const char* prefab;
    const char* walk;
    const char* run;
    std::vector<Blow> blows;  ///< The first few, each with the steps since the one before.
    const char* flinch;       ///< At a cannon hit.
    const char* death;        ///< If it has a clip for that.
    int slack = 0;            ///< Steps, for blows that are timed by a clip and so by frames.
};

// A blow's third value is here a gap, not a step number: the dog's 50 comes 90 steps after its
// first 70. The commander's empty list makes `expectBlows` pass at once, and the samurai's null
// death clip skips that check.
const Kind kinds[] = {
    {"dog",
     "walk",
     "run",
     {{hits::meleeStrong, 70}, {hits::melee, 50, 90}, {hits::meleeStrong, 70, 90}},
     "hit long",
     "death"},
    {"zombie",
     "walk01",
     "run",
     {{hits::melee, 40}, {hits::meleeStrong, 55, 50}, {hits::melee, 40, 50}},
     "damage02",
     "death"},
    {"fat_zombie",
     "Walk",
     "Run",
     {{hits::cannon, 100}, {hits::meleeStrong, 50, 70}, {hits::cannon, 100, 70}},
     "Hit1",
     "Die"},
    {"big_cat",
     "Big_Cat_Walk",
     "Big_Cat_Run",
     {{hits::meleeStrong, 80}, {hits::melee, 40, 50}},
     "Big_Cat_Damage",
     "Big_Cat_Die"},
    {"demon", "Walk01", "Run01", {{hits::meleeStrong, 70}, {hits::cannon, 120, 50}}, "Hit01", "Die01"},
    {"crawler",
     "ForwardA",
     "ForwardB",
     {{hits::melee, 40}, {hits::melee, 40, 42}, {hits::melee, 40, 44}},
     "HitHard",
     "Death",
     3},
    {"samurai",
     "Walk",
     "Attack1Pose",
     {{hits::meleeStrong, 100}, {hits::meleeStrong, 100, 101}, {hits::meleeStrong, 100, 101}},
     "Hit1",
     nullptr,
     2},
    {"commander", "Walk", "Run", {}, "Idle", "Idle"},
    {"knight", "Walk", "Walk", {{hits::meleeStrong, 130}, {hits::meleeStrong, 130, 110}}, "Hit", "Death", 3},
    {"fire_guardian", "Walk", "Walk", {{hits::melee, 60}, {hits::meleeStrong, 90, 48}}, "Hit", "Death", 2},
};

// GoogleTest finds this by its name and argument type, and then prints the prefab in failure
// messages instead of the struct's bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.prefab;
}

class EveryCreature : public testing::TestWithParam<Kind> {
protected:
    /// A guardian is woken first.
    CreatureAgent& place(std::string_view params) {
        CreatureAgent& creature = yard.creature(fmt::format("{{prefab: {}, {}}}", GetParam().prefab, params));
        if (const auto guardian = creature.get<Guardian>()) {
            // Stands in for someone setting off the trigger. Waiting for the pose to end keeps the
            // waking time out of the tests' own time limits.
            guardian->wakeTrigger->isTriggered = true;
            EXPECT_TRUE(yard.until(10, [&] { return !guardian->isPosing; }));
        }
        return creature;
    }

    // Lets time run until the clip plays, whereas `GuardYard::shows` looks for a mark at this
    // moment.
    [[nodiscard]] bool shows(const CreatureAgent& creature, std::string_view clip, float seconds) {
        return yard.until(seconds, [&] { return yard.plays(creature, clip); });
    }

    /// Against a player whom no blow can push out of reach.
    void expectBlows() {
        const Kind& kind = GetParam();
        yard.playerAgent().speed = 0;
        // Drops what was recorded before, so that the comparison starts at index 0 with the next
        // blow.
        yard.blows().clear();
        // Guards the indexing below. A failed ASSERT leaves only this helper, so the calling test
        // still runs on.
        ASSERT_TRUE(yard.until(15, [&] { return yard.blows().size() >= kind.blows.size(); }));
        for (std::size_t i = 0; i < kind.blows.size(); ++i) {
            const Blow& taken = yard.blows()[i];
            EXPECT_EQ(taken.message, kind.blows[i].message) << i;
            EXPECT_EQ(taken.damage, kind.blows[i].damage) << i;
            if (i == 0) continue;
            // For the dog's second blow, 90 steps with a slack of 0 has to match exactly; the
            // crawler's 42 may come out as 39 to 45.
            EXPECT_NEAR(taken.step - yard.blows()[i - 1].step, kind.blows[i].step, kind.slack) << i;
        }
    }

    CreatureYard yard;
};

TEST_P(EveryCreature, PatrolsSightsChasesStrikesAndDies) {
    const Kind& kind = GetParam();
    CreatureAgent& creature = place("yaw: 90, pause: 0, patrol: [[0, 0, 0], [5, 0, 0]]");
    EXPECT_TRUE(shows(creature, kind.walk, 3));
    ASSERT_TRUE(yard.reaches(creature, {5, 0, 0}, 15, 2.1f));
    ASSERT_TRUE(yard.reaches(creature, {0, 0, 0}, 15, 2.1f));
    // The player has been far from the patrol until now, so a count here would be a false
    // sighting.
    EXPECT_EQ(tally.playerTotalSeenCount, 0);

    // The creature has just come from x = 5 towards 0 and so faces down the x axis; 7 less than
    // its own x is straight ahead of it.
    yard.placePlayer(creature.position().x - 7, 0);
    ASSERT_TRUE(yard.until(1, [&] { return !creature.isPatroling; }));
    EXPECT_TRUE(GuardYard::shows(creature.object(), "alert"));
    EXPECT_TRUE(shows(creature, kind.run, 2));
    expectBlows();
    EXPECT_EQ(tally.playerTotalSeenCount, 1);

    creature.object().send(hits::cannon, 20);
    EXPECT_TRUE(yard.plays(creature, kind.flinch) || shows(creature, kind.flinch, 1.5f));
    creature.object().send(hits::bulletStrong, 100000);
    // Cleared after the deadly hit, so that the last check shows that a dying creature strikes
    // nobody.
    yard.blows().clear();
    // The `creature` reference is no use once the object is destroyed. The Ref can still be asked,
    // and turns false.
    const Ref<Object> corpse = creature.object();
    EXPECT_TRUE(!kind.death || shows(creature, kind.death, 0.2f));
    EXPECT_TRUE(yard.until(6, [&] { return !corpse; }));
    EXPECT_TRUE(yard.blows().empty());
}

TEST_P(EveryCreature, GoesToANoiseAndCopesWithNobodyToHunt) {
    // Takes away the tag by which he would be hunted, so the later hit has no culprit to be found.
    yard.player().setTag("Untagged");
    CreatureAgent& creature = place("at: [0, 0, -5]");
    yard.makeNoise("noise_pistol", {9, 0, -5});
    EXPECT_TRUE(yard.until(1, [&] { return GuardYard::shows(creature.object(), "question"); }));
    EXPECT_TRUE(yard.until(8, [&] { return creature.position().x > 3; }));

    creature.object().send(hits::bullet, 10);
    yard.wait(1);
    EXPECT_TRUE(creature.isPatroling);
    // Being hit must not leave the creature waiting for an attacker: a second later it is on
    // patrol again with the flag cleared.
    EXPECT_FALSE(creature.get<LifeScript>()->isAttacked);
}

TEST_P(EveryCreature, StandsStillWhileStunned) {
    CreatureAgent& creature = place("yaw: 0");
    yard.placePlayer(0, 8);
    ASSERT_TRUE(yard.until(1, [&] { return !creature.isPatroling; }));
    // Clears the immunity so that the stun takes hold whatever the prefab's own setting.
    creature.get<LifeScript>()->isEMPImmune = false;
    creature.object().send(hits::emp, 11);
    // Leaves a moment for the movement to end before the place is noted.
    yard.wait(0.2f);
    const Vec3 stunnedAt = creature.position();
    yard.wait(4);
    EXPECT_LT(distance(creature.position(), stunnedAt), 0.05f);
    // The stun also has to wear off: from about 8 metres away the creature must get within 4 of
    // the player.
    EXPECT_TRUE(yard.reaches(creature, yard.player().position(), 12, 4));
}

// The prefab becomes the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryCreature, testing::ValuesIn(kinds), [](const auto& row) { return row.param.prefab; });

}  // namespace
}  // namespace zel
