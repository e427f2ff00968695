#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/sdl_gl/WindowOptions.h"

struct SDL_MouseButtonEvent;
struct SDL_KeyboardEvent;

namespace engine {
class FrameStats;
class Runtime;
}  // namespace engine

namespace engine::window {

class AudioDevice;
class GuiRenderer;
class OverlayRenderer;
class ImGuiLayer;
class InputBridge;
class SceneRenderer;
class TextureStore;
class UiRenderer;
class Window;

// The game in a window: each frame turns window events into input, runs the engine frame, draws the cameras,
// the canvases, the Gui passes, the toasts and the platform's overlays, and takes the screenshot when due.
class WindowApp {
public:
    enum class Status { Running, Finished, Failed };

    WindowApp(Runtime& runtime, WindowOptions options);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // False, with a one-line reason, when there is no display or no OpenGL 3.3.
    bool Open(std::string& error);
    // One frame of `realDt` seconds.
    Status Frame(float realDt);
    // Frames paced to the target frame rate until the game quits, the window closes or the screenshot is taken;
    // the process exit status.
    int Run();

    int width() const;
    int height() const;
    const std::string& failure() const { return failure_; }
    std::uint64_t uploads() const;
    // What the last frame's 3D pass drew, for tests and the benchmark.
    int sceneDrawCalls() const;
    int scenePrimitives() const;
    bool hasAudio() const { return audio_ != nullptr; }

private:
    Status RunFrame(float realDt, FrameStats* stats);
    void PollEvents();
    void OnMouseButton(const SDL_MouseButtonEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void Draw();
    bool ScreenshotDue() const;

    Runtime& runtime_;
    WindowOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<ImGuiLayer> layer_;
    std::unique_ptr<TextureStore> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<GuiRenderer> gui_;
    std::unique_ptr<OverlayRenderer> overlays_;
    std::unique_ptr<InputBridge> input_;
    std::unique_ptr<AudioDevice> audio_;
    bool closeRequested_ = false;
    std::string failure_;
};

// Opens the window over the runtime's loaded scene and runs it; on failure prints one line and returns non-zero.
int Run(Runtime& runtime, const WindowOptions& options);

}  // namespace engine::window
