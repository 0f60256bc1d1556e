#include "platform/render/gpu/view.h"

#include "platform/render/gpu/shaders.h"

namespace zel {
namespace {

constexpr float fogThinning = 0.7f;
/// From this density on, what the fog hides is not drawn at all.
constexpr float densityThatEndsSight = 0.03f;
constexpr float opaqueFogDepth = 2.2f;
/// How high the fog's colour climbs up the sky in the thickest fog. Higher, and the gradient would leave the view;
/// lower, and tall silhouettes at the limit of sight would stand out against clear sky.
constexpr float thickestFogBandDegrees = 10;
constexpr float smallestShareOfView = 0.007f;

bool overlap(const Extent& one, const Extent& other) {
    return glm::all(glm::lessThanEqual(one.low, other.high)) && glm::all(glm::lessThanEqual(other.low, one.high));
}

Extent around(Extent extent, float margin) {
    return {extent.low - margin, extent.high + margin};
}

Extent within(const Extent& extent, const Extent& bounds) {
    return {glm::max(extent.low, bounds.low), glm::min(extent.high, bounds.high)};
}

}  // namespace

View View::through(const Camera& camera) {
    View view{camera.viewProjection(), camera.position(), camera.object().rotation(), camera.layerMask,
              render::lighting()};
    if (camera.orthographicWidth > 0) {
        // Models among the interface look the same in every level.
        view.light = {.sunHeading = 205, .showsSky = false, .haze = 0};
    } else {
        view.detailReach = 1 / (smallestShareOfView * radians(std::max(camera.fieldOfView, 1.0f)));
        view.hasShadows = !camera.isOverlay;
        view.keepsInSight = camera.keepsInSight;
        view.light.showsSky = view.light.showsSky && !camera.isOverlay;
    }
    return view;
}

Vec2 View::air() const {
    return {light.haze, std::max(0.0f, light.fogDensity) * fogThinning};
}

float View::clarityAt(Vec3 point) const {
    const Vec2 depth = air() * distance(eye, point);
    return std::exp(-depth.y * depth.y) * (1 - shaders::thickestHaze * depth.x / (depth.x + shaders::hazeKnee));
}

float View::fogShare() const {
    return light.showsSky ? clamp01(light.fogDensity / densityThatEndsSight) : 1;
}

float View::fogBandDegrees() const {
    return thickestFogBandDegrees * fogShare();
}

float View::sightLimit() const {
    return fogShare() == 1 && air().y > 0 ? opaqueFogDepth / air().y : std::numeric_limits<float>::max();
}

bool View::mayThinLeaves(const Extent& extent, std::span<const LeafClump> clumps) const {
    if (!keepsInSight || clumps.empty()) return false;
    // Points of the line of sight a tenth of the band apart, each with the band's reach there, which narrows towards
    // the point kept in sight. A leaf further from every point, or out of view where it is near one, is drawn whole.
    constexpr float spacing = shaders::leavesThinWithin / 10;
    constexpr float widest = shaders::leavesThinWithin * shaders::leavesWholeBeyondShare + spacing;
    const Extent band = around(Extent{glm::min(eye, *keepsInSight), glm::max(eye, *keepsInSight)}, widest);
    if (!overlap(extent, band)) return false;
    const Frustum seen = frustum();
    const Vec3 along = *keepsInSight - eye;
    const int steps = 1 + static_cast<int>(length(along) / spacing);
    const auto mayThin = [&](const Extent& leaves) {
        if (!overlap(leaves, band) || !seen.touches(leaves)) return false;
        for (int step = 0; step <= steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            const float narrowing = 1 - (1 - shaders::leavesThinAtSightShare) * share;
            const float reach = shaders::leavesThinWithin * narrowing * shaders::leavesWholeBeyondShare + spacing;
            const Vec3 point = eye + along * share;
            if (leaves.distanceTo(point) <= reach && seen.touches(within(leaves, around(Extent{point, point}, reach))))
                return true;
        }
        return false;
    };
    return std::ranges::any_of(clumps, [&](const LeafClump& clump) {
        return mayThin(clump.extent) && std::ranges::any_of(clump.leaves, mayThin);
    });
}

}  // namespace zel
