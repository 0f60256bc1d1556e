/*
 * Pits five tank prefabs, on ten seeds, against a player who first stands still and then runs off,
 * and checks that the tank closes in without entering its rest band and never falls silent for
 * long. The callback given to `until` returns false, so the whole minute is played. It moves the
 * player, asks `hasFired` and gathers the extremes in `chase`, which is judged after the loop.
 */
#include "ai/guard_yard.h"
#include "ai/vehicles/tank_agent_script.h"

namespace zel {
namespace {

/// Within this both weapons rest.
constexpr float restBand = 10;
constexpr float chaseSeconds = 60;
/// The player stands still this long, then runs off to another side of the tank every `standSeconds / 2`.
constexpr float standSeconds = 30;
constexpr float firstShotWithin = 7;
/// A shell every 5 to 6 s, with time to swing the turret round after the player has moved.
constexpr float longestSilence = 8;

playtest::Options seeded(int seed) {
    playtest::Options options;
    options.seed = static_cast<std::uint64_t>(seed);
    return options;
}

struct Chase {
    // Stays at -1 until the first shot, so a tank that never fires fails the check for at least 0.
    float firstShot = -1;
    float longestSilence = 0;
    float closest = 1e9f;
    int shells = 0;
};

/// A tank that starts 16 m from the player, on one seed.
class TankChase : public testing::TestWithParam<std::tuple<std::string, int>>, public GuardYard {
protected:
    TankChase() : GuardYard([](Registry&) {}, seeded(std::get<1>(GetParam()))) {
        playerLife().remainingLife = 1e7f;
        placePlayer(0, -16);
        tank = spawn(fmt::format("{{prefab: {}, yaw: 180}}", std::get<0>(GetParam()))).get<TankAgentScript>();
    }

    bool hasFired() {
        const Ref<Object> shell = scene::find("Shell(Clone)");
        if (shell) {
            // Renamed, or the next frame would find the same shell and count it again.
            shell->setName("Spent");
            ++chase.shells;
        }
        // Machine-gun fire also breaks the silence, though `shells` leaves it out.
        return shell || tank->gunFireTrail->localScale().z > 2;
    }

    void runOffToAnotherSide(int move) {
        const float bearing = glm::radians(130.0f * static_cast<float>(move));
        const Vec3 spot = tank->position() + Vec3{std::sin(bearing), 0, std::cos(bearing)} * 18.0f;
        placePlayer(spot.x, spot.z);
    }

    Ref<TankAgentScript> tank;
    Chase chase;
};

TEST_P(TankChase, KeepsOutsideItsRestBandAndKeepsFiring) {
    const float start = time::now();
    float lastShot = 0;
    int moves = 0;
    std::ignore = until(chaseSeconds, [&] {
        const float now = time::now() - start;
        // The first run comes at 30 s with bearing 130 degrees, the next at 30 + 15 = 45 s with
        // 260.
        if (now >= standSeconds + standSeconds / 2 * static_cast<float>(moves)) runOffToAnotherSide(++moves);
        if (hasFired()) {
            if (chase.firstShot < 0) chase.firstShot = now;
            chase.longestSilence = std::max(chase.longestSilence, now - lastShot);
            lastShot = now;
        }
        chase.closest = std::min(chase.closest, distance(tank->position(), player().position()));
        return false;
    });
    // The silence between the last shot and the end has no later shot to close it.
    chase.longestSilence = std::max(chase.longestSilence, time::now() - start - lastShot);

    EXPECT_TRUE(tank->isOnAlertPursuit);
    EXPECT_GT(chase.closest, restBand);
    EXPECT_GE(chase.firstShot, 0);
    EXPECT_LE(chase.firstShot, firstShotWithin);
    EXPECT_LE(chase.longestSilence, longestSilence);
    // 60 / 8 is cut to 7 shells.
    EXPECT_GE(chase.shells, static_cast<int>(chaseSeconds / longestSilence));
}

INSTANTIATE_TEST_SUITE_P(
    , TankChase,
    testing::Combine(testing::Values("tank_light", "tank_medium", "tank_scout", "tank_heavy", "tank_prototype"),
                     testing::Range(1, 11)),
    [](const auto& row) { return fmt::format("{}_seed{}", std::get<0>(row.param), std::get<1>(row.param)); });

}  // namespace
}  // namespace zel
