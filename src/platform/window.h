#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/maths.h"

struct SDL_Window;

namespace zel {

class Run;

/// There is no window or no OpenGL ES 3.0 to be had. The message is one line for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window with the graphics context that all drawing uses. It must outlive the run.
class Window {
public:
    enum class Kind { framed, fullscreen, offscreen };

    /// Throws `GraphicsError`.
    Window(const std::string& title, glm::ivec2 size, Kind kind);
    Window(const Window&) = delete;
    ~Window();

    /// Gives a process that has no window a context that needs no display.
    static void requireContext();

    /// Pixels.
    glm::ivec2 size() const;
    bool isMinimised() const;
    /// Passes input, size, focus and the wish to close on to the run.
    void pollEvents(Run& run);
    void present();

private:
    /// Throws `GraphicsError`, closed.
    void open(const std::string& title, glm::ivec2 size, std::uint32_t flags, bool withDepth);
    void close();

    SDL_Window* handle = nullptr;
    void* context = nullptr;
};

}  // namespace zel
