/*
 * Paints the sky as coloured triangles whose corners are directions from the eye. `drawSky` takes
 * the translation out of the view's matrix, then has one `SkyPainter` fill the shared `Triangles`
 * in two rounds: first the dome, then stars, sun and clouds, each round ending in a flush. Within
 * the second round the order of adding is the order of painting, so clouds cover the sun and the
 * sun covers stars.
 */
#include "platform/render/gpu/sky.h"

#include "platform/render/gpu/shaders.h"

namespace zel {
namespace {

constexpr int domeSegments = 16;
constexpr std::array<float, 8> domeElevations{0, 3, 7, 12, 19, 30, 50, 90};
constexpr float gradientDegrees = 15;
constexpr int mostClouds = 34;
constexpr int mostStars = 260;
constexpr float cloudDegreesPerSecond = 0.12f;
/// The share of the sun, stars and clouds that thick fog veils.
constexpr float hiddenByThickestFog = 0.6f;

Vec3 directionOf(float heading, float elevation) {
    return headingDirection(heading) * std::cos(radians(elevation)) + axisUp * std::sin(radians(elevation));
}

class SkyPainter {
public:
    SkyPainter(Triangles& target, const View& view)
        : triangles(target),
          light(view.light),
          clearness(1 - hiddenByThickestFog * view.fogShare()),
          fogBand(view.fogBandDegrees()) {}

    void addDome() {
        const auto corner = [&](int segment, std::size_t band) {
            const float heading = 360.0f * segment / domeSegments;
            return Triangles::Corner{directionOf(heading, domeElevations[band]),
                                     {skyAt(heading, domeElevations[band]), 1}};
        };
        for (std::size_t band = 1; band < domeElevations.size(); ++band) {
            for (int segment = 0; segment < domeSegments; ++segment) {
                triangles.add(corner(segment, band - 1), corner(segment + 1, band - 1), corner(segment + 1, band),
                              corner(segment, band));
            }
        }
    }

    void addStars() {
        // The fixed seed gives the same stars in every frame. One more or one fewer draw from
        // `random` would move all the later ones.
        Random random(7);
        for (int star = 0; light.stars > 0 && star < mostStars; ++star) {
            const float heading = random.range(0, 360);
            const float height = random.range(0.08f, 1);
            // This is the sine of the elevation, which spreads the stars evenly over the dome
            // instead of crowding them overhead.
            const float brightness = random.range(0.3f, 1) * light.stars * clearness * clamp01(height * 3);
            // With premultiplied blending an alpha of 0 adds light and hides nothing.
            const Vec4 color{Vec3{0.9f, 0.95f, 1} * brightness, 0};
            addDisc(directionOf(heading, degrees(std::asin(height))), random.range(0.0014f, 0.0028f), 4, color, color);
        }
    }

    void addSun() {
        // Full up to two thirds of cloud, then fading: before `clearness`, clouds of 0.8 give 0.6
        // and clouds of 1 give 0.
        const float shine = clearness * clamp01((1 - light.clouds) * 3);
        const Vec4 face = premultiplied(lerp(rgbOf(light.sun), Vec3{1}, 0.65f), shine);
        addDisc(light.towardsSun(), 0.2f, 16, {rgbOf(light.sun) * light.sunStrength * shine * 0.4f, 0}, Vec4{0});
        addDisc(light.towardsSun(), 0.032f, 16, face, face);
    }

    void addClouds() {
        Random random(11);
        // Half cover gives 17 clouds. More cover only adds to the end of the sequence, so the
        // earlier clouds keep their places.
        for (int cloud = 0; cloud < light.clouds * mostClouds; ++cloud) {
            const float heading = random.range(0, 360) + time::sinceSceneLoad() * cloudDegreesPerSecond;
            // The power favours low clouds: a draw of 0.5 gives about 19 degrees, not 24.
            const float elevation = 9 + 30 * std::pow(random.range(0, 1), 1.6f);
            addCloud(heading, elevation, random.range(4, 8) + elevation * 0.15f, random);
        }
    }

private:
    Vec3 skyAt(float heading, float elevation) const {
        const float sunward = 0.5f + 0.5f * std::cos(radians(heading - light.sunHeading));
        // The gradient is stretched towards the sun, to 18 degrees against 12.75 on the far side,
        // so the horizon's colour climbs higher there.
        const float height = 1 - std::exp(-std::pow(elevation / (gradientDegrees * lerp(0.85f, 1.2f, sunward)), 1.3f));
        const Vec3 clear = lerp(rgbOf(light.horizon), rgbOf(light.zenith), height);
        return lerp(clear, rgbOf(light.fog), fogOver(elevation));
    }

    /// Fog lies on the ground: its colour holds the horizon, where far silhouettes melt into it, and thins upwards.
    float fogOver(float elevation) const {
        // Comes before the test for an empty band, so the lowest ring has the fog's colour even
        // then.
        if (elevation <= 0) return 1;
        if (fogBand == 0) return 0;
        const float height = elevation / fogBand;
        return std::exp(-height * height);
    }

    void addDisc(Vec3 direction, float radius, int sides, Vec4 centreColor, Vec4 rimColor) {
        const Quat facing = lookRotation(direction);
        std::vector<Triangles::Corner> rim;
        for (int side = 0; side < sides; ++side) {
            const float angle = radians(360.0f * side / sides);
            // The rim lies on a plane one unit away, so `radius` is the tangent of the disc's half
            // angle: 0.2 is about 11 degrees.
            rim.push_back({facing * Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 1}, rimColor});
        }
        triangles.addFan({direction, centreColor}, rim);
    }

    /// A flat foot and a humped back, as a row of upright strips.
    void addCloud(float heading, float elevation, float halfWidth, Random& random) {
        constexpr int strips = 9;
        const Vec3 lit = glm::min(rgbOf(light.skyLight) * 0.75f + rgbOf(light.sun) * light.sunStrength * 0.55f, 1.0f);
        const Vec3 tone = lerp(rgbOf(light.horizon), lit, 0.7f);
        const float density = clearness * random.range(0.5f, 0.8f);
        std::array<Triangles::Corner, 2> last;
        for (int strip = 0; strip <= strips; ++strip) {
            const float across = 2.0f * strip / strips - 1;
            // Falls to 0 at both ends, where `across` is -1 and 1, so the cloud tapers to points.
            const float height = halfWidth * (1 - across * across) * random.range(0.17f, 0.36f);
            const float bearing = heading + across * halfWidth;
            const Triangles::Corner foot{directionOf(bearing, elevation - height * 0.12f),
                                         premultiplied(tone, density * 0.3f)};
            const Triangles::Corner back{directionOf(bearing, elevation + height), premultiplied(tone, density)};
            // Ten edges make nine strips; the first edge has none before it to join.
            if (strip > 0) triangles.add(last[0], foot, back, last[1]);
            last = {foot, back};
        }
    }

    Triangles& triangles;
    const Lighting& light;
    float clearness;  ///< Of the sun, the stars and the clouds.
    float fogBand;
};

/// Takes directions to the screen, just short of the far plane.
Mat4 atInfinity(Mat4 viewProjection) {
    constexpr float nearlyOne = 0.999999f;
    viewProjection[3] = Vec4{0};
    // After the division by w the depth is 0.999999 in every direction, so the far plane cuts
    // nothing off.
    for (int column = 0; column < 3; ++column) viewProjection[column].z = viewProjection[column].w * nearlyOne;
    return viewProjection;
}

}  // namespace

int drawSky(Triangles& triangles, const View& view) {
    if (!view.light.showsSky) return 0;
    const Mat4 farAway = atInfinity(view.viewProjection);
    SkyPainter painter(triangles, view);
    painter.addDome();
    // The dome is opaque, and without a graphics card blending it would cost as much as all the rest of the sky.
    glDisable(GL_BLEND);
    int count = triangles.flush(shaders::unlit(), farAway);
    glEnable(GL_BLEND);
    // Thick fog veils them.
    if (view.fogShare() < 1) {
        painter.addStars();
        painter.addSun();
        painter.addClouds();
    }
    // The first flush emptied `triangles`, so the dome is not drawn or counted twice. In full fog
    // this one adds 0.
    return count + triangles.flush(shaders::unlit(), farAway);
}

}  // namespace zel
