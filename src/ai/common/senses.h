#pragma once

#include "platform/render.h"
#include "player/life/life_script.h"
#include "player/tags.h"

namespace zel {

namespace tags {
constexpr std::string_view patrolPoint = "PatrolPoint";
constexpr std::string_view hidePoint = "HidePoint";
}  // namespace tags

/// The questions that every kind of AI asks of the scene. In a search, a tie keeps the older object.
namespace senses {

using Filter = std::function<bool(Object&)>;

/// An ally hunts enemies; everybody else hunts the player and his allies.
std::string_view huntedTag(const Object& hunter);
bool isDecoy(const Object& target);

// Something without a life is alive, awake and in plain view.
bool isDead(const Object& target);
bool isDeadOrAsleep(const Object& target);
/// Ends the camouflage of a target within `reach` of the seeker, and says whether it is still camouflaged.
bool staysHidden(const Object& target, Vec3 seeker, float reach);

/// Where sight rays and shots go: 0.65 of the way up its navigation agent, or the middle of a body that has ducked
/// below that. Without an agent, its own position.
Vec3 aimPoint(const Object& target);
/// Whether the target lies within `halfAngle` of the viewer's forward direction and within `range`. It casts no ray.
bool isInCone(const Object& viewer, const Object& target, float halfAngle, float range);

// The filter is asked about every object with the tag, in order.
Ref<Object> nearest(std::string_view tag, Vec3 from, const Filter& qualifies);
Ref<Object> last(std::string_view tag, const Filter& qualifies);

/// A flag at the world's origin has not been placed, and does not count.
Ref<Object> nearestNoise(Vec3 from);
Ref<Object> nearestGunfire(Vec3 from);
/// Somewhere round a noise: a whole number of metres from -`spread` to `spread` - 1 along x and along z.
Vec3 scatter(Vec3 point, int spread);

}  // namespace senses

/// The node that sight rays start from.
class Eye {
public:
    Eye() = default;
    Eye(const Ref<Object>& lookPoint, bool showsTrail);

    /// Turns to the point and gives the first thing in that direction, other than the eye's own body.
    std::optional<RayHit> look(Vec3 point, float range) const;
    /// The same, as the distance to that thing if its root carries the tag.
    std::optional<float> lookFor(std::string_view tag, Vec3 point, float range) const;

private:
    Ref<Object> node;
    Ref<Line> trail;
};

}  // namespace zel
