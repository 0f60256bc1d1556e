/*
 * Tells whether a renderer is in view, works out the ends and box of lines, and registers the
 * render types by name. Visibility goes through the virtual extent, so each derived class is
 * judged by its own box, and by a single point if it supplies none. Lines and lamps are in their
 * live lists only between enabling and disabling.
 */
#include "platform/render.h"
#include "platform/render/environment.h"
#include "platform/render/frustum.h"
#include "platform/render/live.h"
#include "platform/render/scenery.h"

namespace zel {

void Renderer::describe(Type<Renderer>& type) {
    type.field("color", &Renderer::color);
}

bool Renderer::isVisible() const {
    if (!isLive()) return false;
    const Extent box = extent();
    // One camera that sees the layer and whose frustum touches the box is enough; with no live
    // camera nothing is visible.
    return std::ranges::any_of(Live<Camera>::all(), [&](const Camera* camera) {
        return camera->sees(object().layer()) && Frustum(camera->viewProjection()).touches(box);
    });
}

Extent Renderer::extent() const {
    return {position(), position()};
}

void Line::describe(Type<Line>& type) {
    type.inherit<Renderer>();
    type.field("from", &Line::from);
    type.field("to", &Line::to);
    type.field("width", &Line::width);
    type.field("worldSpace", &Line::worldSpace);
}

std::array<Vec3, 2> Line::worldEnds() const {
    if (worldSpace) return {from, to};
    return {object().toWorld(from), object().toWorld(to)};
}

// Growing the box end by end sorts the coordinates, whichever way the line runs: (1, 5, 0) to (3,
// 2, 0) gives low (1, 2, 0) and high (3, 5, 0).
Extent Line::extent() const {
    Extent box;
    for (const Vec3& end : worldEnds()) box.include(end);
    return box;
}

void Line::onEnable() {
    Live<Line>::join(*this);
}

void Line::onDisable() {
    Live<Line>::leave(*this);
}

void Lamp::describe(Type<Lamp>& type) {
    type.field("color", &Lamp::color);
    type.field("range", &Lamp::range);
    type.field("intensity", &Lamp::intensity);
}

void Lamp::onEnable() {
    Live<Lamp>::join(*this);
}

void Lamp::onDisable() {
    Live<Lamp>::leave(*this);
}

void addRenderTypes(Registry& types) {
    types.add<Camera>("Camera");
    types.add<Environment>("Environment");
    types.add<Ground>("Ground");
    types.add<Lamp>("Lamp");
    types.add<Line>("Line");
    types.add<Model>("Model");
    types.add<Particles>("Particles");
    types.add<Scenery>("Scenery");
}

}  // namespace zel
