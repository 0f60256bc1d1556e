/*
 * Plays short scenes and checks what one component does to other objects: bones, active flags,
 * object counts, a line's ends, a log entry. Each test builds its scene first, then moves it on
 * with script lines, and judges the state those lines leave behind. Tests that need a player or an
 * armoured enemy start from Yard, the others from a bare TestRun with a scene of their own.
 */
#include "player/body/aim_vertical_blend_anim.h"
#include "player/life/life_links.h"
#include "player/yard.h"

namespace zel {
namespace {

TEST(AimVerticalBlend, HoldsTheGunUpOverRunningLegs) {
    Yard game;
    const Object& blended = game.enemy(5, 0, R"(AimVerticalBlendAnim: {neck: "@./hips/spine"})").object();
    const Object& runner = game.enemy(7, 0).object();
    const Object& aimer = game.enemy(9, 0).object();
    // The blended body gets both the running and the gun clip. The other two get one each, so each
    // is the reference for one half of the blended body.
    for (const Object* body : {&blended, &runner}) body->get<RpgCharachterScript>()->RunningNM_Agent();
    for (const Object* body : {&blended, &aimer}) body->get<Animation>()->crossFade(clips::ANIM_GUN1IDLE, 0.1f);
    // Half a second outlasts the 0.1 s cross-fade, so the exact comparisons below see a settled
    // arm.
    game.script("wait 0.5");

    const auto pose = [](const Object& body, const char* bone) { return body.descendant(bone)->localRotation(); };
    EXPECT_EQ(pose(blended, "upper_arm_r"), pose(aimer, "upper_arm_r"));
    EXPECT_EQ(pose(blended, "thigh_r"), pose(runner, "thigh_r"));
    // Without this line the test would also pass if running and aiming gave the thigh the same
    // rotation.
    EXPECT_NE(pose(blended, "thigh_r"), pose(aimer, "thigh_r"));
}

TEST(SwitchCharacterOnDeath, BringsTheOtherInWhereTheFirstFell) {
    Yard game;
    Object& second = game.spawn("{name: Second, active: false}");
    game.enemy(9).object().add<SwitchCharacterOnDeath>().charToSwitch = second;
    // The two frames before the hit show that the component alone does not wake Second. A hit of
    // 9000 less 3 for armour still exceeds the life of 5000, so one is enough.
    game.script("frames 2\nexpect active Second == false\nsend AI_Enemy BulletHit 9000\nframes 1");
    EXPECT_TRUE(second.isActive());
    EXPECT_FLOAT_EQ(second.position().z, 9);
}

TEST(CharacterSpawner, MakesOneMoreThanItsCountForEachRequest) {
    TestRun game;
    game.load(R"(objects:
      - {id: recruit, name: Recruit, active: false}
      - {name: Spawner, CharacterSpawnerScript: {objectToSpawn: "@recruit", numOfSpawns: 2, spawnNow: true}})");
    game.script("frames 3\nexpect count Recruit == 3");
}

TEST(LaserPointer, StretchesItsLineToTheMark) {
    TestRun game;
    game.load(R"(objects:
      - {id: mark, name: Mark}
      - {name: Laser, at: [0, 1, 0], Line: {}, LaserPointerScript: {aimCircle: "@mark", laserTrail: "@."}})");
    // The mark is moved after loading, so the line's end has to follow its present place and not
    // the one it had at the start.
    game.script("place Mark 2 0 5\nframes 1");
    EXPECT_EQ(game.component<Line>("Laser").from, Vec3(0, 1, 0));
    EXPECT_EQ(game.component<Line>("Laser").to, Vec3(2, 0, 5));
}

TEST(Sword, ReportsThePlayerAndDoesNoHarm) {
    Yard game;
    game.spawn("{at: [0, 1, 0], SphereCollider: {isTrigger: true, radius: 0.3}, SwordCollissionScript: {}}");
    // The count must be exactly 1, so a second report within the two frames would fail too.
    game.script("frames 2\nexpect log \"Sword Collided Player\" == 1");
    EXPECT_EQ(Yard::lost(*game.player().playerLife), 0);
}

TEST(GunPickButtons, PutTheGunOfTheirNameInTheHand) {
    TestRun game;
    game.load(R"(objects:
      - {prefab: preview_player, id: model}
      - {prefab: button, name: buttons_Gun2, GunSelectionButtonScript: {playerModel: "@model"}}
      - {prefab: button, name: buttons_Gun3, SpecialGearsButtonScript: {playerModel: "@model"}})");
    // The second click must also put gun2 away, although the two buttons carry different scripts.
    game.script(R"(send buttons_Gun2 Clicked
        expect active gun2 == true
        send buttons_Gun3 Clicked
        expect active gun2 == false
        expect active gun3 == true)");
}

}  // namespace
}  // namespace zel
