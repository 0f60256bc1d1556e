#pragma once

#include "platform/scene.h"

/// Tanks move, so the navigation mesh does not know of them.
namespace zel::playtest::detour {

/// The heading from one point to the other, bent round any tank that stands between them.
float headingRoundTanks(Vec3 from, Vec3 to);
/// Where to go for a shot: for a part of a tank, a little way out on that part's side; for anything else, up to it.
Vec3 vantageOn(Object& target);

}  // namespace zel::playtest::detour
