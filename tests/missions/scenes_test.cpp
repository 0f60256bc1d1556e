#include "support/scene_names.h"

namespace zel {
namespace {

class Scene : public testing::TestWithParam<std::string> {};

TEST_P(Scene, PassesTheCheck) {
    for (const std::string& problem : playtest::examine({}, GetParam()).problems) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Every, Scene, everyScene(), nameOfScene);

}  // namespace
}  // namespace zel
