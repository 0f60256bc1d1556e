#pragma once

#include "playtest/driver.h"

namespace zel::playtest {

/// Plays each scene's walkthrough, or ten idle seconds, with drawing on, and prints a line of figures for each.
/// No scenes means all of them. Of every `drawEvery` frames, one is drawn.
void bench(const Options& options, std::vector<std::string> scenes, int drawEvery);

}  // namespace zel::playtest
