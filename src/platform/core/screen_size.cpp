/*
 * Holds the screen size for the run, beginning with the one in its options; `setSize` raises each
 * side to at least 1.
 */
#include "platform/run.h"
#include "platform/screen.h"

namespace zel::screen {
namespace {

struct Size : System {
    glm::ivec2 pixels = Run::current().options().screenSize;
};

}  // namespace

glm::ivec2 size() {
    return runSystem<Size>().pixels;
}

void setSize(glm::ivec2 pixels) {
    runSystem<Size>().pixels = glm::max(pixels, 1);
}

}  // namespace zel::screen
