#pragma once

#include "platform/physics.h"

namespace zel {

/// What a shot has struck, going by its tag.
enum class Struck { body, head, metal, prop, shield, scenery };

/// The instant shot that bodies, turrets and vehicles all fire. Each shooter adds its own damage and effects.
namespace hit_scan {

constexpr float defaultRange = 1000;

/// Straight along the node's forward direction. It never hits anything under the shooter's root.
std::optional<RayHit> aim(const Object& origin, Object& shooter, float range = defaultRange);
/// The same, with a random offset from `min` to `max` on each axis of the direction.
std::optional<RayHit> fire(const Object& origin, float min, float max, Object& shooter, float range = defaultRange);

Struck classify(const Object& struck);
/// Sends the hit message, needing no receiver: to the root of a body, head or hull, to a prop or scenery itself, and
/// not at all to a shield.
void deliver(const RayHit& hit, std::string_view message, float damage);

}  // namespace hit_scan
}  // namespace zel
