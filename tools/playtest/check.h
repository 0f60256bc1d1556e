#pragma once

#include "playtest/driver.h"

namespace zel::playtest {

/// What is wrong with a scene, on a first play and on a replay. Empty for a sound one.
std::vector<std::string> findProblems(const Options& options, const std::string& sceneName);

/// Every scene that the game can load.
std::vector<std::string> playableScenes(const Options& options);

/// Prints a line for each scene, or for all if none is named, and says whether all were sound.
bool check(const Options& options, std::vector<std::string> scenes);

}  // namespace zel::playtest
