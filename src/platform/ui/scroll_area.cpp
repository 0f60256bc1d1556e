/*
 * Scrolls a content object along one axis and lets it coast after a drag. The position is held as
 * a share of the travel from 0 to 1, and place turns it into object positions, measured from the
 * home recorded at first use so that errors do not add up. Drags and coasting go through slide,
 * which converts a distance into that share.
 */
#include "platform/ui/stage.h"

namespace zel {
namespace {

constexpr float coastingKept = 0.86f;  ///< From one frame to the next.
constexpr float leastCoasting = 0.003f;

}  // namespace

void ScrollArea::describe(Type<ScrollArea>& type) {
    type.field("content", &ScrollArea::content).required();
    type.field("size", &ScrollArea::size);
    type.field("center", &ScrollArea::center);
    type.field("horizontal", &ScrollArea::horizontal);
    type.field("contentLength", &ScrollArea::contentLength);
    type.field("thumb", &ScrollArea::thumb);
    type.field("thumbTravel", &ScrollArea::thumbTravel);
    type.state("value", &ScrollArea::scrolled);
}

void ScrollArea::setValue(float value) {
    scrolled = std::isnan(value) ? 0 : clamp01(value);
    coasting = 0;
    place();
}

void ScrollArea::setContentLength(float length) {
    contentLength = length;
    place();
}

void ScrollArea::onEnable() {
    runSystem<Stage>().scrollAreas.push_back(this);
}

void ScrollArea::onDisable() {
    std::erase(runSystem<Stage>().scrollAreas, this);
    coasting = 0;
}

void ScrollArea::onFrame() {
    // A coasting of 0.1 shrinks to 0.086, then 0.074, and dies out after about 24 frames.
    if (!held && std::abs(coasting) > leastCoasting) {
        coasting *= coastingKept;
        slide(coasting);
    }
    place();
}

float ScrollArea::travel() const {
    return std::max(0.0f, contentLength - (horizontal ? size.x : size.y));
}

float ScrollArea::along(Vec2 pixel) const {
    const Vec2 point = pointOnPlane(object(), pixel).value_or(Vec2{0});
    // Moving left or up counts as forward, so the content follows the finger.
    return horizontal ? -point.x : point.y;
}

void ScrollArea::slide(float distance) {
    // With content 12 long in a window of 8, the travel is 4 and a distance of 1 adds 0.25.
    // Content that fits has no travel, and the test avoids dividing by zero.
    if (travel() > 0) scrolled = clamp01(scrolled + distance / travel());
    place();
}

void ScrollArea::drag(float distance) {
    coasting = distance;
    slide(distance);
}

void ScrollArea::place() {
    if (!content) return;
    if (!contentHome) {
        contentHome = content->localPosition();
        if (thumb) thumbHome = thumb->localPosition();
    }
    const Vec3 shift = (horizontal ? -axisRight : axisUp) * scrolled;
    const Vec3 position = *contentHome + shift * travel();
    if (position != content->localPosition()) content->setLocalPosition(position);
    // The thumb moves against the content: down as the content rises.
    if (thumb) thumb->setLocalPosition(thumbHome - shift * thumbTravel);
}

}  // namespace zel
