// What the game's code assumes of the humanoid's models and clips.

#include "platform/animation.h"
#include "support/test_run.h"

namespace zel {
namespace {

// Puts one body in an otherwise empty scene and reads where its bones are at a given time in a
// clip.
class Humanoid : public testing::Test {
protected:
    void become(std::string_view model, std::string_view clips) {
        // Clears the scene first, so that a test may change bodies as often as it likes.
        run.load("objects: []");
        body = run.spawn(
            fmt::format("{{name: Body, scale: 1.6, Model: {{model: {}}}, Animation: {{clips: {}}}}}", model, clips));
    }

    Object& boneAt(std::string_view bone, std::string_view clip, float seconds) {
        Animation& animation = *body->get<Animation>();
        // The pose is asked for as a fraction of the clip: 0.5 s into a clip of 2 s is 0.25. The
        // bone must exist, as the result is dereferenced.
        animation.pose(clip, seconds / animation.length(clip));
        return *body->descendant(bone);
    }

    void expectLevelGun(std::initializer_list<std::string_view> clips) {
        for (const std::string_view clip : clips) {
            for (float seconds = 0; seconds < 1; seconds += 0.025f) {
                // Between directions of length 1, a distance of 0.01 is a little over half a
                // degree.
                EXPECT_LT(distance(boneAt("grip", clip, seconds).forward(), axisForward), 0.01f)
                    << clip << " " << seconds;
            }
        }
    }

    void SetUp() override { become("player", "humanoid"); }
    // A misspelt clip or bone may show up just as a line in the log, so every test here also fails
    // on those.
    void TearDown() override { EXPECT_EQ(log::count("missing clip") + log::count("has no node"), 0); }

    TestRun run;
    Ref<Object> body;
};

TEST_F(Humanoid, TheGunPointsStraightAheadWhileAimingAndFiring) {
    for (const char* model : {"player", "soldier_woman", "droid"}) {
        become(model, "humanoid");
        expectLevelGun({"Fire_Idle01", "Fire_Idle01_G", "Fire01", "Fire02", "Fire01_G", "Fire_Move01_F"});
    }
    become("alice", "sniper");
    expectLevelGun({"StandAimIdle", "StandShoot", "CrouchIdle", "CrouchShoot"});
}

TEST_F(Humanoid, RollingTheSnipersSpineRaisesHerAim) {
    become("alice", "sniper");
    body->descendant("spine2")->setLocalEulerAngles({0, 0, 20});
    // The aim is level without the roll, and 20 degrees raise it to about sin 20 = 0.34. The turn
    // is made before the pose is taken, so it must outlast the pose.
    EXPECT_GT(boneAt("grip", "StandAimIdle", 0).forward().y, 0.3f);
}

TEST_F(Humanoid, APlantedFootMatchesTheGround) {
    const std::pair<const char*, float> gaits[] = {
        {"Move01_F", 1.7f},      {"Move01_F_G", 1.7f},      {"Fire_Move01_F", 1.7f},   {"Fire_Move01_F_G", 1.7f},
        {"Move01_F_Fast", 4.6f}, {"Move01_F_Fast_G", 4.6f}, {"CrouchNew", 1.9f / 1.8f}};
    for (const auto& [clip, speed] : gaits) {
        // A planted foot slides back under the body as fast as the body moves forward: at 1.7 it
        // must travel 0.17 in the 0.1 s between the samples, at an even height, or it would skate.
        const Vec3 landed = boneAt("foot_l", clip, 0.01f).position();
        const Vec3 later = boneAt("foot_l", clip, 0.11f).position();
        EXPECT_NEAR((landed.z - later.z) / 0.1f, speed, 0.1f) << clip;
        EXPECT_NEAR(landed.y, later.y, 0.01f) << clip;
    }
}

TEST_F(Humanoid, FistsAreOutWhileTheirVolumesAreLive) {
    // The second punch's times are counted from the start of the first, so the first clip's length
    // is taken off to get the time within its own clip.
    const float secondBlowStarts = body->get<Animation>()->length("Attack01");
    const std::tuple<const char*, const char*, float> blows[] = {
        {"Attack010", "hand_r", 0.2f},
        {"Attack010", "hand_r", 0.4f},
        {"Attack01", "hand_r", 0.2f},
        {"Attack01", "hand_r", 0.4f},
        {"PunchAnimNew", "hand_l", 1.18f - secondBlowStarts},
        {"PunchAnimNew", "hand_l", 1.4f - secondBlowStarts},
        {"Attack01_G", "hand_r", 0.3f * body->get<Animation>()->length("Attack01_G")}};
    for (const auto& [clip, hand, seconds] : blows) {
        EXPECT_GT(boneAt(hand, clip, seconds).position().z, 0.8f) << clip << " " << seconds;
    }
}

TEST_F(Humanoid, BodiesFallForwardsAndGetUpFromThere) {
    const Vec3 risingHead = boneAt("head", "Standup01", 0).position();
    EXPECT_GT(risingHead.z, 0.8f);
    EXPECT_LT(risingHead.y, 0.25f);
    for (const char* clip : {"Die01", "Die01_G", "Down01_F", "Down01_F_Idle01"}) {
        // Ten seconds is meant to lie past the end of these clips, giving their final pose. The
        // head must rest where getting up begins, or the body would jump when the clips change.
        EXPECT_LT(distance(boneAt("head", clip, 10).position(), risingHead), 0.02f) << clip;
    }
    EXPECT_LE(body->get<Animation>()->length("Standup01"), 2.4f);
}

}  // namespace
}  // namespace zel
