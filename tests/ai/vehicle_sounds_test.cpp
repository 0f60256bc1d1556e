/*
 * Listens to the game's mix through a loopback output to check that weapons and the saucer obey
 * the sound switch and that an alarm does not repeat. `isHeardWithin` steps the yard by one frame
 * and renders the same length of audio, so game and sound keep pace.
 */
#include "ai/guard_yard.h"
#include "platform/audio.h"

namespace zel {
namespace {

class VehicleSounds : public testing::Test {
protected:
    /// Plays on, and says whether anything was heard meanwhile.
    bool isHeardWithin(float seconds) {
        bool isHeard = false;
        for (int frame = 0; frame < roundToInt(seconds * time::framesPerSecond); ++frame) {
            yard.script("frames 1");
            const std::vector<Vec2> mix = output.render(time::frameSeconds);
            // A sound found early does not end the loop. The full time passes, and a caller can
            // use that to let old sounds die away.
            isHeard = isHeard || std::ranges::any_of(mix, [](Vec2 sample) { return length(sample) > 0.002f; });
        }
        return isHeard;
    }

    audio::Output output = audio::Output::openLoopback();
    GuardYard yard;
};

TEST_F(VehicleSounds, WeaponsAndTheSaucerObeyTheSwitch) {
    for (const bool isOn : {false, true}) {
        GameDataScript::isSoundOn = isOn;
        // Without its own `AudioSource` the tank has no motor noise to mistake for the gun.
        Object& tank = yard.spawn("{prefab: tank_medium, at: [36, 0, -30], oblivious: true, AudioSource: remove}");
        tank.send("MachineGunAttack");
        EXPECT_EQ(isHeardWithin(1), isOn);
        tank.destroy();
        isHeardWithin(2);

        yard.spawn("{prefab: saucer, at: [40, 50, -40], active: true, override: {Craft: {active: false}}}")
            .send("PlayBeamSound");
        EXPECT_EQ(isHeardWithin(1), isOn);
    }
}

TEST_F(VehicleSounds, AnAlarmSoundsOnce) {
    GameDataScript::isSoundOn = true;
    yard.spawn("{prefab: truck, at: [36, 0, -30], crew: [], oblivious: true}");
    yard.script("send Body BulletHit 30");
    EXPECT_TRUE(isHeardWithin(3));
    EXPECT_FALSE(isHeardWithin(2));
}

}  // namespace
}  // namespace zel
