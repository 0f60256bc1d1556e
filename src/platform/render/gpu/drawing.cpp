/*
 * Connects the public drawing calls to the current painter and reads finished images back.
 * Captures draw offscreen first and then read whatever framebuffer that left bound, so nothing may
 * bind another in between.
 */
#include "platform/render/gpu/painter.h"
#include "platform/screen.h"

namespace zel::render {
namespace {

Picture readBoundTarget() {
    Picture picture(screen::size());
    const int width = picture.size.x;
    glReadPixels(0, 0, width, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL delivers the bottom row first while a Picture starts at the top, so rows are swapped
    // from both ends inwards. The middle row of an odd height stays.
    for (int top = 0, bottom = picture.size.y - 1; top < bottom; ++top, --bottom) {
        Rgba8* upper = &picture.pixels[top * width];
        std::swap_ranges(upper, upper + width, &picture.pixels[bottom * width]);
    }
    return picture;
}

}  // namespace

void prepareShaders() {
    Painter::current().rehearse();
}

void drawToWindow(float sceneScale) {
    // Framebuffer 0 is the window's.
    Painter::current().drawCameras(0, sceneScale);
}

int drawOffscreen() {
    Painter& painter = Painter::current();
    const int triangles = painter.drawCameras(painter.offscreen(), 1);
    // Blocks until the graphics device is done, so that timing this call covers the drawing
    // itself.
    glFinish();
    return triangles;
}

Picture capture() {
    drawOffscreen();
    return readBoundTarget();
}

Picture capture(const Overview& overview) {
    Painter& painter = Painter::current();
    painter.drawOverview(painter.offscreen(), overview);
    return readBoundTarget();
}

}  // namespace zel::render
