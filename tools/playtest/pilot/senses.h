#pragma once

#include <optional>

#include "platform/physics.h"

/// What the pilot can tell by looking at the scene.
namespace zel::playtest::senses {

/// Whether any component of the object has this flag, and has it set.
bool flag(const Object& object, std::string_view name);
/// Gone, dead, asleep, broken or, for a thing that a shot charges, powered.
bool isDealtWith(const Object& target);
/// Otherwise one hit is all that can be asked for.
bool canBeDealtWith(const Object& target);
bool isAlerted(const Object& character);
Vec3 velocityOf(const Object& target);

/// The active roots whose name contains `text` and that still stand, nearest to `from` first.
std::vector<Ref<Object>> standing(std::string_view text, Vec3 from);
/// The active characters not on the player's side, nearest to `from` first, whatever their names.
std::vector<Ref<Object>> people(Vec3 from);
/// Whether the object is drawn as that model.
bool looksLike(const Object& figure, std::string_view model);
/// Whether the figure's head is up where a standing or crouching man's is, and not on the ground.
bool isOnFeet(const Object& figure);

enum class Spot { any, head };

/// Whether the first thing along the ray is that spot of the target.
bool rayHits(Vec3 origin, Vec3 direction, const Object& target, Spot spot, const Object& shooter);
/// Whether nothing but the thing itself stands between `eye` and that point of it.
bool canSee(Vec3 eye, Vec3 point, const Object& thing, const Object& looker);
/// A point of the target that can be shot from `eye`.
std::optional<Vec3> visiblePoint(Vec3 eye, Object& target, Spot spot, const Object& shooter);

}  // namespace zel::playtest::senses
