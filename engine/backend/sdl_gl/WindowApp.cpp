/*
 * Runs the game inside a window: Open builds the window, renderers, input and audio, Run repeats
 * Frame, and the destructor takes things apart in dependency order. A frame turns events into
 * input, advances the runtime and the overlays, draws, and then either saves a screenshot and
 * finishes or swaps buffers. The Status travels from RunFrame through Frame to Run, which turns it
 * into the exit code. Open has to succeed before the first frame, because a frame checks only the
 * window and uses the other parts directly.
 */
#include "engine/backend/sdl_gl/WindowApp.h"

#include <SDL.h>
#include <chrono>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/backend/sdl_gl/AudioDevice.h"
#include "engine/backend/sdl_gl/FlareRenderer.h"
#include "engine/backend/sdl_gl/GlApi.h"
#include "engine/backend/sdl_gl/GuiRenderer.h"
#include "engine/backend/sdl_gl/ImGuiLayer.h"
#include "engine/backend/sdl_gl/InputBridge.h"
#include "engine/backend/sdl_gl/OverlayRenderer.h"
#include "engine/backend/sdl_gl/Painter.h"
#include "engine/backend/sdl_gl/SceneRenderer.h"
#include "engine/backend/sdl_gl/Screenshot.h"
#include "engine/backend/sdl_gl/TextureStore.h"
#include "engine/backend/sdl_gl/UiRenderer.h"
#include "engine/backend/sdl_gl/Window.h"
#include "engine/core/Application.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiDrawList.h"

namespace engine::window {
namespace {

// The pace when the game sets no frame rate of its own.
constexpr int kDefaultFrameRate = 60;

}  // namespace

WindowApp::WindowApp(Runtime& runtime, WindowOptions options) : runtime_(runtime), options_(std::move(options)) {}

WindowApp::~WindowApp() {
    // Takes back the SetCamerasRender(true) of Open; if no window was ever opened, the world is
    // left alone.
    if (RenderWorld* world = window_ ? RenderWorld::Find() : nullptr) world->SetCamerasRender(false);
    // GL objects go before the context, the device before the mixer it reads.
    audio_.reset();
    overlays_.reset();
    gui_.reset();
    ui_.reset();
    scene_.reset();
    textures_.reset();
    layer_.reset();
    window_.reset();
}

bool WindowApp::Open(std::string& error) {
    window_ = Window::Open(options_.window, error);
    if (!window_) return false;
    // The store comes before the scene, canvas and Gui renderers because they take a reference to
    // it, and the destructor resets it after them for the same reason.
    textures_ = std::make_unique<TextureStore>();
    scene_ = std::make_unique<SceneRenderer>(*textures_);
    if (!scene_->valid()) {
        error = "the OpenGL driver rejected the shaders: " + scene_->error();
        return false;
    }
    layer_ = std::make_unique<ImGuiLayer>(window_->handle(), window_->glContext());
    ui_ = std::make_unique<UiRenderer>(*textures_);
    gui_ = std::make_unique<GuiRenderer>(*textures_);
    Platform& platform = Platform::Current();
    // Copied, changed in one field and written back, so the other platform settings keep their
    // values.
    PlatformSettings settings = platform.settings();
    settings.adHoldFrames = -1;
    platform.Configure(settings);
    overlays_ = std::make_unique<OverlayRenderer>(platform);
    input_ = std::make_unique<InputBridge>();
    input_->SetWindowHeight(window_->height());
    runtime_.Service<RenderWorld>().SetCamerasRender(true);
    Screen::SetResolution(window_->width(), window_->height());
    // Sound is optional: if the device cannot be opened, the reason is logged as a warning, audio_
    // stays null and Open still succeeds.
    if (options_.audio) {
        std::string audioError;
        audio_ = AudioDevice::Open(Mixer::Current().output(), audioError);
        if (!audio_) Log::Warning(audioError);
    }
    return true;
}

int WindowApp::width() const { return window_ ? window_->width() : 0; }
int WindowApp::height() const { return window_ ? window_->height() : 0; }
std::uint64_t WindowApp::uploads() const {
    return (scene_ ? scene_->meshUploads() : 0) + (textures_ ? textures_->uploads() : 0);
}

int WindowApp::sceneDrawCalls() const { return scene_ ? scene_->drawCalls() : 0; }
int WindowApp::scenePrimitives() const { return scene_ ? scene_->primitives() : 0; }

// Drains the whole queue and then publishes the input once, also in a frame without events.
// RunFrame calls it before the runtime's frame, so the game sees this frame's input.
void WindowApp::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // Only noted here; the remaining events are still handled, and RunFrame acts on the
            // flag afterwards.
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
            case SDL_MOUSEMOTION:
                input_->OnMouseMove(event.motion.x, event.motion.y, event.motion.xrel, event.motion.yrel);
                break;
            case SDL_MOUSEWHEEL: input_->OnWheel(event.wheel.preciseX, event.wheel.preciseY); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Screen::SetResolution(window_->width(), window_->height());
                    input_->SetWindowHeight(window_->height());
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Without focus the window no longer receives the key releases, so keys held
                    // at this moment would otherwise stay down.
                    input_->ReleaseAll();
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    Application::SendPause(true);
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    // SDL also reports a restore when a maximised window returns to its normal
                    // size, where no pause came before; the test keeps a lone resume from being
                    // sent.
                    if (Application::isPaused()) Application::SendPause(false);
                }
                break;
            default: break;
        }
    }
    input_->Publish();
}

void WindowApp::OnKey(const SDL_KeyboardEvent& event) {
    // The system repeats key-down events while a key is held; only the first one is a press.
    if (event.repeat) return;
    const bool pressed = event.type == SDL_KEYDOWN;
    // The back key belongs to a covering ad, as it would on the phone.
    if (pressed && InputBridge::KeyFor(event.keysym.sym) == KeyCode::Escape && overlays_->Back()) return;
    input_->OnKey(event.keysym.sym, pressed);
}

void WindowApp::OnMouseButton(const SDL_MouseButtonEvent& event) {
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    if (overlays_->covering()) {
        // An overlay is clicked when the left button is released, not when it goes down.
        if (!pressed && event.button == SDL_BUTTON_LEFT) {
            const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
            // SDL counts y downward from the top, while Click gets it upward from the bottom: at
            // height 720, an event at y = 20 becomes 700.
            overlays_->Click({static_cast<float>(event.x), h - static_cast<float>(event.y)}, w, h);
        }
        // Releases still reach the game, so nothing pressed before the ad stays held.
        if (pressed) return;
    }
    input_->OnMouseButton(event.button, pressed, event.x, event.y);
}

// Wraps RunFrame so that EndFrame follows BeginFrame whichever way RunFrame returns.
WindowApp::Status WindowApp::Frame(float realDt) {
    FrameStats* stats = runtime_.FindService<FrameStats>();
    if (stats) stats->BeginFrame();
    const Status status = RunFrame(realDt, stats);
    if (stats) stats->EndFrame();
    return status;
}

WindowApp::Status WindowApp::RunFrame(float realDt, FrameStats* stats) {
    if (!window_) return Status::Failed;
    PollEvents();
    // A closed window ends the run before the runtime advances or anything is drawn.
    if (closeRequested_) {
        Application::Quit();
        return Status::Finished;
    }
    runtime_.Frame(realDt);
    if (runtime_.quitRequested()) return Status::Finished;
    overlays_->Advance(realDt);
    // The measured drawing time spans both Draw and Swap, so it can include waiting for vsync. A
    // frame that takes the screenshot returns before it is recorded.
    const auto drawStart = std::chrono::steady_clock::now();
    Draw();
    // Captured before Swap, because the back buffer's contents are undefined once it has been
    // swapped.
    if (ScreenshotDue()) {
        std::string error;
        if (!Screenshot::Capture(width(), height(), options_.screenshotPath, error)) {
            failure_ = "cannot write the screenshot: " + error;
            return Status::Failed;
        }
        Log::Info("Screenshot written to " + options_.screenshotPath);
        return Status::Finished;
    }
    window_->Swap();
    if (stats) stats->AddDrawing(std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count());
    return Status::Running;
}

bool WindowApp::ScreenshotDue() const {
    return !options_.screenshotPath.empty() && Time::unscaledTime() >= options_.screenshotAfter;
}

void WindowApp::Draw() {
    const int w = width(), h = height();
    RenderWorld* world = RenderWorld::Find();
    // Shadows are drawn ahead of the main pass; the framebuffer and viewport are set after them,
    // so the main pass does not depend on what they left bound.
    if (world) scene_->DrawShadows(*world);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (world) scene_->Draw(*world, w, h);

    // The 2D drawing happens between the layer's BeginFrame and EndFrame, from back to front:
    // flares, canvases, Gui records, then overlays on top.
    layer_->BeginFrame();
    Painter painter(*layer_, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (world) FlareRenderer::Draw(painter, *world, static_cast<float>(Screen::height()));
    ui_->Draw(painter, UiDrawList::Collect());
    const Vector3 mouse = Input::mousePosition();
    gui_->Draw(painter, Gui::records(), static_cast<float>(Screen::height()), {mouse.x, mouse.y},
               Input::GetMouseButton(0));
    overlays_->Draw(painter, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    layer_->EndFrame();

    scene_->EndFrame();
    textures_->EndFrame();
}

int WindowApp::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (true) {
        const auto start = Clock::now();
        const float measured = std::chrono::duration<float>(start - last).count();
        last = start;
        // The first measured step is close to zero, since `last` is set just before the loop. A
        // fixed step replaces the measurement entirely.
        const Status status = Frame(options_.fixedDt > 0.0f ? options_.fixedDt : measured);
        if (status == Status::Failed) {
            Log::Error(failure_);
            return 1;
        }
        if (status == Status::Finished) return 0;
        if (options_.fixedDt > 0.0f) continue;
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
        // The deadline counts from the frame's start, so the work is part of the budget: at 60
        // frames a second, 5 ms of work leaves about 11.7 ms of sleep. A frame that overran does
        // not sleep.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / fps));
    }
}

// The app is a local, so its window, renderers and audio are gone by the time this returns, also
// when Open gave up partway.
int Run(Runtime& runtime, const WindowOptions& options) {
    WindowApp app(runtime, options);
    std::string error;
    if (!app.Open(error)) {
        Log::Error("Cannot open the game window: " + error);
        return 1;
    }
    return app.Run();
}

}  // namespace engine::window
