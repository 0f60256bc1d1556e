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

bool View::mayThinLeaves(const Extent& extent) const {
    if (!keepsInSight) return false;
    // Points of the line of sight a band's width apart, and the extent widened to what the band reaches between them.
    const float reach = shaders::leavesThinWithin * (shaders::leavesWholeBeyondShare + 0.1f);
    const Extent widened{extent.low - reach, extent.high + reach};
    const Vec3 along = *keepsInSight - eye;
    const int steps = 1 + static_cast<int>(length(along) / shaders::leavesThinWithin);
    for (int step = 0; step <= steps; ++step) {
        if (widened.distanceTo(eye + along * (static_cast<float>(step) / steps)) == 0) return true;
    }
    return false;
}

}  // namespace zel
