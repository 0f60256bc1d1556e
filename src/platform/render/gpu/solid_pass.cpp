/*
 * Picks the solids and lamps that matter to one view and draws each solid with a shader cut to its
 * needs. The constructor culls and sorts; both public draw methods then go through `draw`, which
 * gets its lamps from `lampsNear` and its program from `prepare`. `prepare` uploads what the whole
 * view shares once per program, while `draw` sets what differs between solids. The sorted items
 * point into the draw list and the view is held by reference, so both must outlive the pass.
 */
#include "platform/render/gpu/solid_pass.h"

#include <algorithm>

namespace zel {
namespace {

/// For fireballs and for lit translucent solids: they are too few to be worth compiling a shader for each count.
constexpr int fixedLamps = 4;
/// A software rasteriser starts on the pixels only at a flush, and can then shade one batch while the next is set up.
/// Batches of this size keep both sides busy; much smaller ones cost more in handing over than they gain.
constexpr int flushEveryTriangles = 2000;
constexpr float lampGain = 1.3f;
/// The last of a lamp's range is too dim to be worth a place in the shader.
constexpr float usefulRangeShare = 0.92f;
/// Indoors a body's shadow takes this share of the lamplight too; otherwise it would seem to float.
constexpr float indoorLampShade = 0.55f;
constexpr float shadowOffsetTexels = 1.3f;

bool isWorthDrawing(const Solid& solid, const View& view, float distance) {
    if (distance > view.sightLimit()) return false;
    // A `detailReach` of 0 lifts the limits by size and by scenery, but not the view's sight
    // limit.
    if (view.detailReach == 0) return true;
    if (solid.scenery) return solid.scenery->drawDistance <= 0 || distance < solid.scenery->drawDistance;
    return distance < length(solid.extent.size()) * view.detailReach;
}

bool isFireball(const Solid& solid) {
    // The value's presence decides, so a heat of 0 still counts. `setFire` reads it without a
    // check and must run only for these solids.
    return solid.model && solid.model->value("_Heat");
}

/// A row of any length, stretched to the length that the shader takes. An empty one is white.
std::array<Vec4, 9> resampled(std::vector<Color> row) {
    // Also keeps `row.size() - 1` below from wrapping round.
    if (row.empty()) row.emplace_back();
    std::array<Vec4, 9> texels;
    for (std::size_t index = 0; index < texels.size(); ++index) {
        // Three colours over nine texels: index 3 gives 0.75, three quarters of the way from the
        // first colour to the second. Index 8 gives 2, where `left + 1` is held to the last
        // colour.
        const float place = static_cast<float>(index * (row.size() - 1)) / (texels.size() - 1);
        const auto left = static_cast<std::size_t>(place);
        const Color color = lerp(row[left], row[std::min(left + 1, row.size() - 1)], place - std::floor(place));
        texels[index] = {rgbOf(color), 1};
    }
    return texels;
}

void setFire(gl::Program& program, const Model& model) {
    constexpr std::string_view octavesPrefix = "OCTAVES_";
    constexpr float phasePerSecond = 4;
    float octaves = 3;
    float scattering = 0;
    for (const std::string& keyword : model.keywords()) {
        // Reads a single digit: `OCTAVES_4` gives 4, and a 9 is held to 5.
        if (keyword.starts_with(octavesPrefix)) octaves = static_cast<float>(std::clamp(keyword.back() - '0', 1, 5));
        if (keyword == "SCATTERING_ON") scattering = 1;
    }
    const float phase = time::sinceSceneLoad() * phasePerSecond * model.value("_ScrollSpeed").value_or(1);
    program.set("uFire", Vec4{*model.value("_Heat"), phase, model.value("_Frequency").value_or(1), octaves});
    program.set("uScattering", scattering);
    program.set("uRamp", resampled(model.texture("_RampTex")));
    program.set("uNoise", resampled(model.texture("_MainTex")));
}

}  // namespace

SolidPass::SolidPass(const DrawList& list, const View& seenFrom, const ShadowMap* sunShadows)
    : view(seenFrom), shadows(sunShadows) {
    const Frustum frustum = view.frustum();
    for (const Solid& solid : list.solids) {
        if (!view.sees(solid.layer) || !frustum.touches(solid.extent)) continue;
        if (!isWorthDrawing(solid, view, solid.extent.distanceTo(view.eye))) continue;
        (solid.isTranslucent ? translucent : opaque).push_back({&solid, distance(solid.extent.centre(), view.eye)});
    }
    // Near to far, with ground and backdrop last, so that hidden pixels are not shaded.
    std::ranges::stable_sort(opaque, {}, [](const Item& item) {
        const Solid& solid = *item.solid;
        // False sorts before true: models without a colour map come first, then other solids
        // without one, then those with one, then backdrops. Distance decides only within a group.
        return std::tuple(solid.scenery && solid.scenery->isBackdrop, solid.colorMap != nullptr, !solid.model,
                          item.distance);
    });
    // Far to near, since blending needs what lies behind to be there already.
    std::ranges::stable_sort(translucent, std::greater{}, &Item::distance);

    for (const PointLight& lamp : list.lamps) {
        // The range test also protects the divisions by `range` in `lampsNear`.
        const bool shines = lamp.range > 0 && lamp.intensity * view.light.lampStrength > 0;
        if (shines && frustum.touches({lamp.position - lamp.range, lamp.position + lamp.range})) lamps.push_back(lamp);
    }
}

void SolidPass::drawOpaque() {
    glEnable(GL_CULL_FACE);
    int nextFlush = flushEveryTriangles;
    for (const Item& item : opaque) {
        draw(*item.solid);
        if (triangles < nextFlush) continue;
        glFlush();
        // Counts from the total reached, not from the mark: a flush at 2400 sets the next at 4400.
        nextFlush = triangles + flushEveryTriangles;
    }
}

void SolidPass::drawTranslucent() {
    glEnable(GL_CULL_FACE);
    for (const Item& item : translucent) {
        // A fading body shows only its nearest surface, not its own insides.
        if (item.solid->isFading) drawDepthOnly(*item.solid);
        draw(*item.solid);
    }
}

void SolidPass::draw(const Solid& solid) {
    const bool isBackdrop = solid.scenery && solid.scenery->isBackdrop;
    std::vector<Vec4> lampRows = isBackdrop ? std::vector<Vec4>{} : lampsNear(solid.extent);
    // Each lamp takes two rows, so four lamps make eight. Longer lists lose their weakest lamps,
    // since `lampsNear` puts the strongest first; shorter ones are filled with black. A
    // translucent solid that no lamp reaches keeps a shader without lamps, unless it is a
    // fireball.
    if (isFireball(solid) || (solid.isTranslucent && !lampRows.empty()))
        lampRows.resize(2 * std::min(fixedLamps, mostLamps), Vec4{0});
    gl::Program& program = prepare({.bones = solid.model != nullptr,
                                    .colorMap = solid.colorMap != nullptr,
                                    .shadows = shadows && !isBackdrop,
                                    .fireball = isFireball(solid),
                                    .thinsLeaves = view.mayThinLeaves(solid.extent, solid.leafClumps),
                                    .lamps = static_cast<int>(lampRows.size() / 2)});
    program.set("uColor", solid.color);
    if (!lampRows.empty()) program.set("uLamps", lampRows);
    if (isFireball(solid)) setFire(program, *solid.model);
    if (solid.colorMap) {
        program.set("uColorMapPlace", solid.colorMapPlace);
        glActiveTexture(GL_TEXTURE0 + shaders::colorMapUnit);
        glBindTexture(GL_TEXTURE_2D, *solid.colorMap);
        glActiveTexture(GL_TEXTURE0);
    }
    solid.draw(program);
    triangles += solid.indexCount / 3;
}

void SolidPass::drawDepthOnly(const Solid& solid) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Depth writing is off during the translucent draws, so it is turned on for this one and off
    // again after it.
    glDepthMask(GL_TRUE);
    gl::Program& program = prepare({.bones = true, .fireball = isFireball(solid), .depthOnly = true});
    if (isFireball(solid)) setFire(program, *solid.model);
    solid.draw(program);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

gl::Program& SolidPass::prepare(shaders::Features features) {
    gl::Program& program = shaders::solid(features);
    // Uniforms stay with their program, so a second visit has nothing to upload; `shaders::solid`
    // has already put it in use.
    if (!prepared.insert(&program).second) return program;
    const Lighting& light = view.light;
    program.set("uViewProjection", view.viewProjection);
    program.set("uEye", view.eye);
    program.set("uTowardsSun", light.towardsSun());
    program.set("uSun", rgbOf(light.sun) * light.sunStrength);
    program.set("uSkyLight", rgbOf(light.skyLight));
    program.set("uBounce", rgbOf(light.bounce));
    program.set("uFill", light.fill);
    program.set("uFogAndLampShade", Vec4{rgbOf(light.fog), light.indoors ? indoorLampShade : 0});
    program.set("uAir", Vec4{view.air(), shaders::thickestHaze, shaders::hazeKnee});
    if (features.thinsLeaves) {
        const Vec3 sightLine = *view.keepsInSight - view.eye;
        // The last component is one over the squared length, 0.01 for a line of 10 m, which lets a
        // dot product give the share along the line. The floor keeps it finite when the eye is at
        // the point.
        program.set("uSightLine", Vec4{sightLine, 1 / std::max(dot(sightLine, sightLine), 1e-6f)});
    }
    if (shadows) {
        program.set("uToShadow", shadows->toTexture());
        program.set("uShadowOffset", shadows->texelMetres() * shadowOffsetTexels);
    }
    return program;
}

std::vector<Vec4> SolidPass::lampsNear(const Extent& extent) const {
    std::vector<std::pair<float, const PointLight*>> near;
    for (const PointLight& lamp : lamps) {
        const float share = extent.distanceTo(lamp.position) / lamp.range;
        // A lamp of range 10 and intensity 2 at 5 m has a share of 0.5 and weighs 0.25 * 2 * 10 =
        // 5.
        if (share < usefulRangeShare) near.emplace_back((1 - share) * (1 - share) * lamp.intensity * lamp.range, &lamp);
    }
    if (near.empty()) return {};
    std::ranges::sort(near, std::greater{});

    std::vector<Vec4> rows;
    for (const auto& [weight, lamp] : near) {
        rows.emplace_back(lamp->position - view.eye, 1 / (lamp->range * lamp->range));
        rows.emplace_back(rgbOf(lamp->color) * lamp->intensity * view.light.lampStrength * lampGain, 0);
    }
    // Rounds up to a multiple of `lampStep`: a step of 2 would turn 3 lamps into 4. The resize
    // then pads with black or cuts off the weakest.
    const int slots = (static_cast<int>(near.size()) + shaders::lampStep - 1) / shaders::lampStep * shaders::lampStep;
    rows.resize(2 * std::min(slots, mostLamps), Vec4{0});
    return rows;
}

}  // namespace zel
