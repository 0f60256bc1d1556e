#pragma once

#include "support/test_run.h"

namespace zel {

/// One way of losing a mission.
struct FailureCase {
    const char* name;  ///< Letters, digits and underscores.
    const char* scene;
    const char* staging;  ///< Script lines that bring the failure about, two seconds into the mission.
    const char* text;     ///< The status line that must follow.
    /// Script lines that would win but for the failure. After them the player also steps onto the exit.
    /// Null for a failure that can lift again.
    const char* attemptToWin = "";
};

class MissionFailure : public testing::TestWithParam<FailureCase> {};

inline std::string nameOfFailure(const testing::TestParamInfo<FailureCase>& info) {
    return info.param.name;
}

}  // namespace zel
