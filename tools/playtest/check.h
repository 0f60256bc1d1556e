#pragma once

#include <set>

#include "playtest/driver.h"

namespace zel::playtest {

/// From best to worst.
enum class Verdict { sound, flawed, badContent };

struct Findings {
    Verdict verdict = Verdict::sound;
    std::set<std::string> problems;
};

/// What is wrong with a scene, on a first play and on a replay.
Findings examine(const Options& options, const std::string& sceneName);

/// Every scene that the game can load. Throws `ContentError` if there is none.
std::vector<std::string> playableScenes(const Options& options);

/// Prints a line for each scene, or for all if none is named, and gives the worst verdict.
Verdict check(const Options& options, std::vector<std::string> scenes);

}  // namespace zel::playtest
