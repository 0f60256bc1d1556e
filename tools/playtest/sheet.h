#pragma once

#include "playtest/driver.h"

namespace zel::playtest {

/// A contact sheet of models, prefabs and effects. It takes the place of the present scene.
void saveSheet(Driver& driver, Words& words);
/// The same for clips, one to a row.
void saveFilmstrip(Driver& driver, Words& words);

}  // namespace zel::playtest
