#pragma once

// Ways of looking at a site.

#include "platform/render/drawing.h"
#include "playtest/driver.h"

namespace zel::playtest {

/// Loads a scene that holds nothing but the site.
void showSite(Driver& driver, Words& words);
/// A picture from above a cell of the plan; by default from the height of the player's camera.
void saveView(Driver& driver, Words& words);
/// Fits the overview to the scene's site, if it has one, and marks every fifth column and row.
void frameSite(Overview& overview);

}  // namespace zel::playtest
