#pragma once

#include "state/game_data.h"
#include "support/test_run.h"

namespace zel {

using Game = GameDataScript;

/// A run with `tests/state/content` laid over the rest: small menus, one mission, and ads switched on.
class FlowRun : public TestRun {
public:
    explicit FlowRun(playtest::Options options = {});
};

/// Options for a further run in the same user folder, so many minutes later.
playtest::Options visitTo(const playtest::TemporaryFolder& userFolder, int minutesLater = 0);

}  // namespace zel
