#include "playtest/check.h"
#include "support/test_run.h"

namespace zel {
namespace {

class Scene : public testing::TestWithParam<std::string> {};

TEST_P(Scene, PassesTheCheck) {
    for (const std::string& problem : playtest::findProblems({}, GetParam())) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Every, Scene, testing::ValuesIn(playtest::playableScenes({})), [](const auto& each) {
    std::string name = each.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace zel
