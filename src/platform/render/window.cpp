#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/input/events.h"
#include "platform/log.h"
#include "platform/render/gpu/scene_target.h"
#include "platform/run.h"
#include "platform/screen.h"

namespace zel {
namespace {

void askForContext(bool withDepth) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, withDepth ? 24 : 0);
}

/// SDL falls back on its offscreen driver unasked, and a player would then wait for a window that never comes.
bool fellBackToOffscreen() {
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

/// With no OpenGL driver, asking an X server for a context is a protocol error, on which Xlib ends the process.
/// While one of these lives the request merely fails, and the game can say why.
class TolerantOfXErrors {
public:
    TolerantOfXErrors() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        library = SDL_LoadObject("libX11.so.6");
        if (library) setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(library, "XSetErrorHandler"));
        if (setHandler) previous = setHandler([](void*, void*) { return 0; });
    }
    TolerantOfXErrors(const TolerantOfXErrors&) = delete;

    ~TolerantOfXErrors() {
        if (setHandler) setHandler(previous);
        if (library) SDL_UnloadObject(library);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    void* library = nullptr;
    SetHandler setHandler = nullptr;
    Handler previous = nullptr;
};

void handleWindowEvent(const SDL_WindowEvent& event, Run& run) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) run.setFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) run.setFocus(false);
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, Kind kind) {
    if (kind == Kind::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so an interrupt must keep its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsError(fmt::format("cannot open a window: {}", SDL_GetError()));
    if (fellBackToOffscreen()) {
        close();
        throw GraphicsError("cannot open a window: there is no display");
    }
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (kind != Kind::offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    open(title, size, flags, false);
    // The 3D pass has a target of its own, and a graphics card smooths it there. Without one the edge filter marks
    // the pixels that it smooths in the window's depth buffer, which only a new window can be given. Offscreen, the
    // picture goes to a target of its own.
    if (kind != Kind::offscreen && SceneTarget::bestSmoothing() == SceneTarget::Smoothing::edgeFilter) {
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
        SDL_DestroyWindow(std::exchange(handle, nullptr));
        open(title, size, flags, true);
    }
    if (kind != Kind::offscreen) SDL_ShowWindow(handle);
    if (kind != Kind::offscreen && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::warning("Pads are not available: {}", SDL_GetError());
    }
    SDL_GL_SetSwapInterval(kind == Kind::offscreen ? 0 : 1);
}

void Window::open(const std::string& title, glm::ivec2 size, Uint32 flags, bool withDepth) {
    askForContext(withDepth);
    {
        const TolerantOfXErrors meanwhile;
        handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | flags);
        if (handle) context = SDL_GL_CreateContext(handle);
    }
    if (!context) {
        const std::string reason = SDL_GetError();
        close();
        throw GraphicsError(fmt::format("cannot start OpenGL ES 3.0: {}", reason));
    }
}

Window::~Window() {
    close();
}

void Window::close() {
    if (context) SDL_GL_DeleteContext(context);
    if (handle) SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::requireContext() {
    // Never closed: the driver's own exit handlers may run before a static's destructor would.
    [[gnu::used]] static const Window* hidden = nullptr;
    if (!SDL_GL_GetCurrentContext()) hidden = new Window("", {16, 16}, Kind::offscreen);
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(handle, &pixels.x, &pixels.y);
    return glm::max(pixels, 1);
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(handle) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::pollEvents(Run& run) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) run.requestQuit();
        if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window, run);
        input::handleEvent(event);
    }
    if (size() != screen::size()) screen::setSize(size());
}

void Window::present() {
    SDL_GL_SwapWindow(handle);
}

}  // namespace zel
