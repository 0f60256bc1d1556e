/*
 * Holds the shader sources for solids and for plain coloured triangles, and hands out linked
 * programs that are already in use. One pair of sources serves all solids: `definesFor` turns the
 * features into defines in front of them, so each combination becomes a program of its own, built
 * when first asked for and then kept. The vertex shader reckons ambient light, sunlight and the
 * linear part of each lamp's light, and the fragment shader adds what must be exact at a pixel:
 * shadows, lamp falloff, the colour map and haze. The outputs of one must match the inputs of the
 * other under the same defines.
 */
#include "platform/render/gpu/shaders.h"

#include <fmt/format.h>

#include "platform/render/model/skeleton.h"
#include "platform/run.h"

namespace zel::shaders {
namespace {

// Light is reckoned in sRGB, as the palettes are: it is cheap, and keeps shadows rich in colour.
// A software rasteriser fetches a uniform anew for every pixel, at several times the cost of the sums that use it. So
// the fragment shader has none: its constants come through the vertex shader, as flat outputs.
constexpr const char* solidVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aGlowAndBone;
uniform mat4 uViewProjection, uToShadow;
uniform vec4 uColor, uFire, uColorMapPlace;
uniform vec3 uEye, uTowardsSun, uSun, uSkyLight, uBounce;
uniform float uShadowOffset, uScattering, uFill;
#if BONES
uniform vec4 uBones[MOST_BONES * 3];
#endif
invariant gl_Position;
#if !DEPTH_ONLY
out vec4 vShaded;
out vec3 vFromEye;
uniform vec4 uAir, uFogAndLampShade;
flat out vec4 vAir, vFogAndLampShade;
#if SHADOWS
out vec3 vSunlit;
out vec3 vShadow;
#endif
#if LAMPS > 0
// Two for each: its place seen from the eye and 1 / range², then its colour.
uniform vec4 uLamps[LAMPS * 2];
// The albedo, and how far the face looks up.
out vec4 vAlbedoAndUp;
// For each lamp, the parts of its light that are linear in the place on a face, and so can be interpolated: its reach
// but for the term in the distance from the eye squared, and how squarely the face looks at it.
out vec2 vLampTerms[LAMPS];
// Each lamp's colour, and 1 / range².
flat out vec4 vLampColors[LAMPS];
#endif
#if COLOR_MAP
out vec2 vColorMap;
#endif
#if THINS_LEAVES
// Only chunks of leaves take this. The point kept in sight, from the eye, and 1 / its distance squared.
uniform vec4 uSightLine;
flat out vec4 vSightLine;
#endif
#endif

#if FIREBALL
uniform vec4 uRamp[9], uNoise[9];

vec3 along(vec4 row[9], float share) {
    float place = clamp(share, 0.0, 0.9999) * 8.0;
    return mix(row[int(place)].rgb, row[int(place) + 1].rgb, fract(place));
}

// From -1 to 1, and the same again after a full turn.
float ripple(float angle) {
    return along(uNoise, fract(angle / 6.2832)).r * 2.0 - 1.0;
}

// uFire: heat, phase, frequency, octaves.
float churn(vec3 direction) {
    vec3 p = direction * 3.0 * uFire.z;
    float sum = 0.0, weight = 0.55;
    for (float octave = 0.0; octave < uFire.w; ++octave) {
        sum += weight * ripple(p.x + uFire.y + 1.7 * sin(p.y - uFire.y)) * cos(p.z + 1.3 * sin(p.y + p.x) - uFire.y);
        p = p.yzx * 1.9 + 1.0;
        weight *= 0.5;
    }
    return sum;
}
#endif

void main() {
    vec3 position = aPosition, normal = aNormal;
    vec4 color = aColor * uColor;
    float glow = aGlowAndBone.x;
#if FIREBALL
    float swell = churn(normalize(position + 1e-5));
    position *= 1.0 + 0.25 * swell;
    float heat = uFire.x * (0.72 - 0.55 * swell);
    color.rgb = along(uRamp, heat / 1.25);
    color.rgb += uScattering * heat * vec3(0.12, 0.06, 0.02);
    glow = smoothstep(0.1, 0.4, heat);
#endif
#if BONES
    int row = int(aGlowAndBone.y * 255.0 + 0.5) * 3;
    mat3x4 bone = mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
    position = vec4(position, 1.0) * bone;
    normal = normalize(vec4(normal, 0.0) * bone + 1e-9);
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
#if !DEPTH_ONLY
    vec3 albedo = color.rgb * (1.0 - glow);
    float facing = dot(normal, uTowardsSun);
    vec3 ambient = mix(uBounce, uSkyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.1 * min(facing, 0.0) + 0.04 * normal.z);
#if BONES
    ambient += uFill * (0.6 + 0.4 * dot(normal, normalize(uEye - position)));
#endif
    // As if the two were added as light, not as sRGB values.
    vec3 sunlit = albedo * (sqrt(ambient * ambient + uSun * uSun * max(facing, 0.0) * 1.2) - ambient);
    vShaded = vec4(albedo * ambient + color.rgb * glow, color.a);
    vec3 fromEye = position - uEye;
    vFromEye = fromEye;
    vAir = uAir;
    vFogAndLampShade = uFogAndLampShade;
#if SHADOWS
    vSunlit = sunlit;
    vShadow = (uToShadow * vec4(position + normal * uShadowOffset, 1.0)).xyz;
#else
    vShaded.rgb += sunlit;
#endif
#if LAMPS > 0
    vAlbedoAndUp = vec4(albedo, max(normal.y, 0.0));
    for (int lamp = 0; lamp < LAMPS; ++lamp) {
        vec3 place = uLamps[lamp * 2].xyz;
        float inverseRange2 = uLamps[lamp * 2].w;
        // |place - vFromEye|² = |place|² - 2 place·vFromEye + |vFromEye|², and only the last is not linear.
        float reach = 1.0 - inverseRange2 * (dot(place, place) - 2.0 * dot(place, fromEye));
        // The lamp's height over the face stands in for the angle of its light, which would take a square root.
        float facing = dot(normal, place - fromEye) * 0.45 + 0.25;
        vLampTerms[lamp] = vec2(reach, facing);
        vLampColors[lamp] = vec4(uLamps[lamp * 2 + 1].rgb, inverseRange2);
    }
#endif
#if COLOR_MAP
    vColorMap = (position.xz - uColorMapPlace.xy) * uColorMapPlace.zw;
#endif
#if THINS_LEAVES
    vSightLine = uSightLine;
#endif
#endif
}
)";

// A lamp's reach is 1 - distance² / range², put together from the interpolated part and the
// pixel's squared distance from the eye, then squared: at half the range, 0.75 becomes about 0.56.
// It is cut at 0 first, or squaring would light faces out of range. Shadows fade out near the
// border of their map: `beyondMap` is 0 up to 0.4375 from the centre and 1 at 0.5, so whatever
// lies outside counts as lit. Haze comes last, so that it also covers lamplight and the colour
// map.
constexpr const char* solidFragment = R"(
in vec4 vShaded;
in vec3 vFromEye;
flat in vec4 vAir, vFogAndLampShade;
#if SHADOWS
in vec3 vSunlit;
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
#endif
#if LAMPS > 0
in vec4 vAlbedoAndUp;
in vec2 vLampTerms[LAMPS];
flat in vec4 vLampColors[LAMPS];
#endif
#if COLOR_MAP
in vec2 vColorMap;
uniform sampler2D uColorMap;
#endif
#if THINS_LEAVES
flat in vec4 vSightLine;
#endif
out vec4 oColor;

void main() {
#if THINS_LEAVES
    // Leaves near the line from the eye to the point kept in sight are left out in a dither that thickens outwards.
    float along = dot(vFromEye, vSightLine.xyz) * vSightLine.w;
    vec3 across = vFromEye - vSightLine.xyz * clamp(along, 0.0, 1.0);
    float reach = LEAVES_THIN_WITHIN * (1.0 - (1.0 - LEAVES_THIN_AT_SIGHT) * clamp(along, 0.0, 1.0));
    float thinning = (WHOLE_BEYOND2 - dot(across, across) / (reach * reach)) / (WHOLE_BEYOND2 - 1.0);
    float dither = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    if (along < 1.0 && thinning > dither) discard;
#endif
    vec3 color = vShaded.rgb;
    float unshaded = 1.0;
    float distance2 = dot(vFromEye, vFromEye);
#if SHADOWS
    vec2 offCentre = abs(vShadow.xy - 0.5);
    float beyondMap = clamp(max(offCentre.x, offCentre.y) * 16.0 - 7.0, 0.0, 1.0);
    unshaded = max(texture(uShadowMap, vShadow), beyondMap);
    color += vSunlit * unshaded;
#endif
#if LAMPS > 0
    vec3 lamplight = vec3(0.0);
    for (int lamp = 0; lamp < LAMPS; ++lamp) {
        float reach = max(vLampTerms[lamp].x - vLampColors[lamp].w * distance2, 0.0);
        lamplight += vLampColors[lamp].rgb * (reach * reach * clamp(vLampTerms[lamp].y, 0.0, 1.0));
    }
    // Pools that overlap level off instead of burning out.
    lamplight *= inversesqrt(1.0 + 0.55 * dot(lamplight, lamplight));
    color += vAlbedoAndUp.rgb * lamplight * mix(1.0, unshaded, vFogAndLampShade.a * vAlbedoAndUp.a);
#endif
#if COLOR_MAP
    color *= texture(uColorMap, vColorMap).rgb;
#endif
    vec2 depth = vAir.xy * sqrt(distance2);
    float clarity = exp(-depth.y * depth.y) * (1.0 - vAir.z * depth.x / (depth.x + vAir.w));
    oColor = vec4(mix(vFogAndLampShade.rgb, color, clarity), vShaded.a);
}
)";

// Depth is written without any help, but a program still needs a fragment stage to link.
constexpr const char* emptyFragment = "void main() {}";

// Positions go through `uViewProjection` alone, so callers pass points already placed in the
// world.
constexpr const char* unlitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
}
)";

// Alpha passes through untouched: whether a colour must be premultiplied depends on the blending
// that the caller has set.
constexpr const char* unlitFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// A map never moves its entries, so a program handed out stays where it is when others are added.
struct Programs final : System {
    std::map<Features, gl::Program> solids;
    std::optional<gl::Program> unlit;
};

// Flags become 0 or 1 for `#if`, and the fixed decimals matter because GLSL ES does not turn an
// integer into a float: 2 has to arrive as 2.000. `MOST_BONES` sizes an array of three rows for
// each bone, so bone 2 starts at row 6. `WHOLE_BEYOND2` is squared because the shader compares
// squared distances. Thinning is 1 at the reach, where every leaf pixel goes, and 0 at the reach
// times `leavesWholeBeyondShare`, where all stay, so that share must be more than 1.
std::string definesFor(Features features) {
    return fmt::format(
        "#define BONES {:d}\n#define COLOR_MAP {:d}\n#define SHADOWS {:d}\n#define FIREBALL {:d}\n"
        "#define DEPTH_ONLY {:d}\n#define LAMPS {}\n#define MOST_BONES {}\n#define THINS_LEAVES {:d}\n"
        "#define LEAVES_THIN_WITHIN {:.3f}\n#define LEAVES_THIN_AT_SIGHT {:.3f}\n#define WHOLE_BEYOND2 {:.3f}\n",
        features.bones, features.colorMap, features.shadows, features.fireball, features.depthOnly, features.lamps,
        Skeleton::mostBones, features.thinsLeaves, leavesThinWithin, leavesThinAtSightShare,
        leavesWholeBeyondShare * leavesWholeBeyondShare);
}

}  // namespace

gl::Program& solid(Features features) {
    auto& solids = runSystem<Programs>().solids;
    // Looked up first, so that a known program costs no building of strings.
    if (const auto known = solids.find(features); known != solids.end()) {
        known->second.use();
        return known->second;
    }
    const std::string defines = definesFor(features);
    const std::string fragment = features.depthOnly ? emptyFragment : defines + solidFragment;
    // Built in place, since a program cannot be copied. If the constructor throws, no entry is
    // left behind, and the next call tries again.
    gl::Program& program = solids.try_emplace(features, defines + solidVertex, fragment).first->second;
    program.use();
    // A program remembers its samplers' units, so setting them once is enough. They must differ:
    // samplers of two kinds on one unit, as both would be by default, make drawing fail. Variants
    // without one of them ignore the call.
    program.set("uShadowMap", shadowUnit);
    program.set("uColorMap", colorMapUnit);
    return program;
}

gl::Program& unlit() {
    auto& program = runSystem<Programs>().unlit;
    if (!program) program.emplace(unlitVertex, unlitFragment);
    program->use();
    return *program;
}

// Each lamp takes two vectors between the shaders, its terms and its colour, and 11 are set aside
// for the other outputs, of which the solid shader declares at most nine. Whoever adds outputs
// must keep within that. Dividing and multiplying by the step rounds down to a whole number of
// steps: with 31 vectors 20 remain, which a step of 2 would turn into 20 / 4 * 2 = 10, and the cap
// makes that 8.
int mostLamps() {
    constexpr int wanted = 8;
    constexpr int vectorsForTheRest = 11;
    GLint vectors = 0;
    glGetIntegerv(GL_MAX_VARYING_VECTORS, &vectors);
    return std::min(wanted, (vectors - vectorsForTheRest) / (2 * lampStep) * lampStep);
}

}  // namespace zel::shaders
