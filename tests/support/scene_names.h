#pragma once

#include <gtest/gtest.h>

#include "playtest/check.h"

namespace zel {

/// For `INSTANTIATE_TEST_SUITE_P`: one test for each scene of the game.
inline auto everyScene() {
    return testing::ValuesIn(playtest::playableScenes({}));
}

inline std::string nameOfScene(const testing::TestParamInfo<std::string>& scene) {
    std::string name = scene.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

}  // namespace zel
