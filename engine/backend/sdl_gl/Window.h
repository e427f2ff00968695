#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine::window {

struct WindowSettings {
    std::string title = "Offroad Trucks";
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

// The SDL window with its OpenGL 3.3 core context; SDL's video part lives as long as it does.
class Window {
public:
    // Null with a one-line reason when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }
    // Drawable size in pixels.
    int width() const;
    int height() const;
    void Swap() const;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::window
