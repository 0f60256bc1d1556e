/*
 * Plays with random input, once in each scene to bring out faults, and in pairs of runs to show
 * that a seed fixes the outcome.
 */
#include "support/random_player.h"
#include "support/scene_names.h"
#include "support/test_run.h"

namespace zel {
namespace {

constexpr std::string_view wellEquipped = R"(
    include ../walkthroughs/kit/heavy_armor.play
    setting TotalZadeDirudo int 900000
)";

class LongRandomPlay : public testing::TestWithParam<std::string> {};

// A fault fails the test by itself.
TEST_P(LongRandomPlay, BringsNoFault) {
    TestRun game;
    game.script(wellEquipped);
    game.start(GetParam());
    // The seed comes from the scene name, so scenes differ in their input but a failure can be
    // repeated.
    RandomPlayer player(game, std::hash<std::string>()(GetParam()));
    player.play(25, RandomPlayer::Devices::touchAndKeys);
    player.play(25, RandomPlayer::Devices::all);
}

INSTANTIATE_TEST_SUITE_P(Every, LongRandomPlay, everyScene(), nameOfScene);

// The input seed stays at 7, so two hashes can differ only through the seed of the game.
std::string hashAfterRandomPlay(std::uint64_t seed) {
    TestRun game({.seed = seed});
    game.script(wellEquipped);
    game.start("skirmish");
    game.script("go 0 0 fighting AI_Enemy");
    RandomPlayer(game, 7).play(5, RandomPlayer::Devices::touchAndKeys);
    playtest::Words words({"hash"});
    return game.probe(words)();
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameRun) {
    const std::string first = hashAfterRandomPlay(1);
    // Guards the next check, which a constant hash would pass too.
    EXPECT_NE(hashAfterRandomPlay(2), first);
    EXPECT_EQ(hashAfterRandomPlay(1), first);
}

}  // namespace
}  // namespace zel
