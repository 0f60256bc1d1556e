// Branches of the later rules that no walkthrough takes.

#include "state/mission/mission_monitor.h"
#include "state/sound/mission_music.h"
#include "support/test_run.h"

namespace zel {
namespace {

// Only the rescued are moved, and the player is left at the start. Each one is placed on the
// pickup point in turn, which must be enough to win.
TEST(Rescues, AreWonWhenTheRescuedArriveWithoutThePlayer) {
    const std::pair<const char*, std::vector<const char*>> rescues[] = {
        {"Chapter2-Mission_1", {"AI_Civilian_Defector1", "AI_Civilian_Defector2", "AI_Civilian_Defector3"}},
        {"Chapter2-Mission_3", {"AI_Civilian_Captive"}},
    };
    for (const auto& [sceneName, rescued] : rescues) {
        TestRun game;
        game.start(sceneName);
        for (const char* name : rescued) {
            // Checked before each arrival, so with three defectors the exit must still be shut
            // after the first and the second.
            EXPECT_FALSE(ExtractionPointScript::isExtracted) << name;
            game.object(name).setPosition(game.object("pickup").position());
            game.frames(2);
        }
        EXPECT_TRUE(ExtractionPointScript::isExtracted) << sceneName;
    }
}

// The player counts as seen when the king dies, so the chase would have reason to go on. Setting
// the volume to 0.5 by hand and finding it no lower two frames later shows that nothing is still
// fading the music down.
TEST(Finale, TheKingsDeathSilencesTheChase) {
    TestRun game;
    game.script(R"(
        start Chapter4-Mission_20
        place MainPlayer 0 1 8
        wait 2
        set static AgentNavMeshScript.playerSeenCount 1
        send AI_Civilian_King BulletHit 1000
        frames 2
        set GameMusic MusicScript.volumeLerp 0.5
        frames 2
        expect field GameMusic MusicScript.volumeLerp >= 0.5
    )");
    EXPECT_EQ(game.component<AudioSource>("GameMusic").clip(), game.component<MusicScript>("GameMusic").MissionFail1);
}

}  // namespace
}  // namespace zel
