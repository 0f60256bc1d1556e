#pragma once

#include "ai/common/patrol_agent.h"

/// What the soldier and the sniper do alike.
namespace zel::gunfighting {

constexpr float arrivalReach = 1;
constexpr float turningBelowSpeed = 1;  ///< A faster agent is turned by its path.

enum class Civilians { count, spared };

/// The nearest of the other side who is awake, alive and not camouflaged.
Ref<Object> closestTarget(const PatrolAgent& hunter, Civilians civilians = Civilians::count);
/// The newest of the other side who is alive and in sight, civilians and the camouflaged aside.
Ref<Object> visibleTarget(const PatrolAgent& hunter, const senses::Filter& isInSight);

/// Turns about the vertical only.
void face(Object& body, Vec3 point);
/// A strong blow, with its effect.
void strike(Object& target, float damage, const Ref<Object>& effect);

enum class Gait { standing, walking, running };

Gait gaitAt(float speed);
/// The speed of the gait's clip at which the feet keep up with the ground.
float clipSpeedAt(float speed, const Object& body);

}  // namespace zel::gunfighting
