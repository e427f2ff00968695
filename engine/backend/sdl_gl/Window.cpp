/*
 * Opens an SDL window with a current OpenGL 3.3 core context and hands it over as one owned
 * object. Open picks video drivers from the environment, starts SDL's video part, and then creates
 * the window and its context; a failing step fills the error string and returns null. The
 * destructor undoes whatever had been reached by then.
 */
#include "engine/backend/sdl_gl/Window.h"

#include <SDL.h>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl_gl/GlApi.h"

namespace engine::window {
namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
constexpr const char* kNoDisplay =
    "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset or unreachable)";

// SDL reads these attributes while it creates the window and context, so this has to run after
// video is initialised and before SDL_CreateWindow.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Nothing draws with a stencil, and without one the software rasteriser handles depth alone.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

bool HasGl33() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > kGlMajor || (major == kGlMajor && minor >= kGlMinor);
}

// Only the drivers of the displays that are named: SDL would otherwise fall back to ones that show nothing.
// SDL_VIDEODRIVER, when set, still wins.
std::string DisplayDrivers() {
    std::string drivers;
    if (std::getenv("DISPLAY")) drivers = "x11";
    // With both variables set the result is "x11,wayland", which SDL tries in that order.
    if (std::getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    const std::string drivers = DisplayDrivers();
    if (drivers.empty() && !std::getenv("SDL_VIDEODRIVER")) {
        error = kNoDisplay;
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // From here on, an early return destroys the object, and its destructor balances the
    // SDL_InitSubSystem above.
    std::unique_ptr<Window> window(new Window());
    RequestContext();
    window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window->window_) {
        error = std::string("cannot open an OpenGL window (") + SDL_GetError() + ")";
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_ || !HasGl33()) {
        error =
            std::string("OpenGL 3.3 is not available (") + (window->context_ ? "older driver" : SDL_GetError()) + ")";
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return window;
}

// The context goes before the window it was made for. Either may be null when Open stopped
// halfway, but the subsystems were initialised by then, so quitting them needs no test.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::width() const {
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

void Window::Swap() const { SDL_GL_SwapWindow(window_); }

}  // namespace engine::window
