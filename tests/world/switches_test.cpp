#include "world/props/switches.h"

#include "support/test_run.h"

namespace zel {
namespace {

TEST(OnOffObjectState, BlinksOffFirstAndFreezesWhenSwitchedOff) {
    TestRun game;
    game.load(R"(
objects:
  - {id: Lamp}
  - {name: Blinker, OnOffObjectState: {controlObject: "@Lamp", OffTimeSec: 0.5, OnTimeSec: 2}}
)");
    game.script(R"(
        wait 0.5
        expect active Lamp == false
        wait 0.1
        expect active Lamp == true
        wait 2
        expect active Lamp == false
        set Blinker OnOffObjectState.isEnabled false
        wait 1
        expect active Lamp == false
    )");
}

}  // namespace
}  // namespace zel
