#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>
#include <string>

#include "engine/backend/sdl_gl/WindowApp.h"
#include "engine/math/Vector2.h"
#include "tests/engine/window/PngImage.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/engine/VirtualDisplay.h"
#include "tests/support/engine/WindowScene.h"

namespace engine_test {

// The smoke scene in a real window on a private Xvfb server, stepped at a fixed dt.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 30.0f;

    static void SetUpTestSuite() { display_ = VirtualDisplay::Start(displayError_); }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(display_) << displayError_;
        runtime.AddSetup(&WindowScene::Register);
        ASSERT_TRUE(runtime.LoadScene(WindowScene::kName));
    }

    // Fixed dt and no sound: what a test starts from.
    static engine::window::WindowOptions Options() {
        engine::window::WindowOptions options;
        options.fixedDt = kDt;
        options.audio = false;
        return options;
    }

    void Open(const engine::window::WindowOptions& options = Options()) {
        app = std::make_unique<engine::window::WindowApp>(runtime.runtime(), options);
        std::string error;
        ASSERT_TRUE(app->Open(error)) << error;
    }

    engine::window::WindowApp::Status Step(int frames = 1) {
        auto status = engine::window::WindowApp::Status::Running;
        for (int i = 0; i < frames && status == engine::window::WindowApp::Status::Running; ++i)
            status = app->Frame(kDt);
        return status;
    }

    // The scene as it is now, pictured in a window opened afresh and closed after ten frames.
    PngImage ShootFrame() {
        const std::string path = (runtime.prefsDir() / ("shot" + std::to_string(shots_++) + ".png")).string();
        engine::window::WindowOptions options = Options();
        options.screenshotPath = path;
        options.screenshotAfter = 0.0f;
        app.reset();
        Open(options);
        EXPECT_EQ(Step(10), engine::window::WindowApp::Status::Finished) << app->failure();
        return PngImage::Read(path).value_or(PngImage{});
    }

    // Window events as the user would cause them; points in engine screen pixels (y up).
    void PushKey(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    void PushMouseMove(engine::Vector2 point) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<int>(point.x);
        event.motion.y = app->height() - static_cast<int>(point.y);
        SDL_PushEvent(&event);
    }
    void PushMouseButton(engine::Vector2 point, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(point.x);
        event.button.y = app->height() - static_cast<int>(point.y);
        SDL_PushEvent(&event);
    }
    // Press and release over the point, one frame each.
    void Click(engine::Vector2 point) {
        PushMouseMove(point);
        PushMouseButton(point, true);
        Step();
        PushMouseButton(point, false);
        Step();
    }

    TestRuntime runtime;
    std::unique_ptr<engine::window::WindowApp> app;

private:
    int shots_ = 0;
    static inline std::unique_ptr<VirtualDisplay> display_;
    static inline std::string displayError_;
};

}  // namespace engine_test
