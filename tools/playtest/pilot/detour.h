#pragma once

#include <optional>

#include "platform/scene.h"

/// Tanks move, so the navigation mesh does not know of them.
namespace zel::playtest::detour {

/// The heading from one point to the other, bent round any tank that stands between them.
float headingRoundTanks(Vec3 from, Vec3 to);
/// Where to stand for a shot at a tank's engine or track: a little way out on that side. Nothing for other targets.
std::optional<Vec3> vantageOn(Object& target);

}  // namespace zel::playtest::detour
