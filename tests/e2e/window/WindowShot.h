#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl_gl/WindowApp.h"
#include "engine/core/Runtime.h"

namespace game_test {

// Opens a window of `width` × `height` over the runtime's scene as it stands and writes its picture to `path`:
// a frame lays the canvas out at the window's size, then the picture is taken.
inline void ShootWindow(engine::Runtime& runtime, int width, int height, float fixedDt, const std::string& path) {
    using engine::window::WindowApp;
    engine::window::WindowOptions options;
    options.fixedDt = fixedDt;
    options.audio = false;
    options.window.width = width;
    options.window.height = height;
    options.screenshotPath = path;
    WindowApp app(runtime, options);
    std::string error;
    ASSERT_TRUE(app.Open(error)) << error;
    auto status = WindowApp::Status::Running;
    for (int i = 0; i < 3 && status == WindowApp::Status::Running; ++i) status = app.Frame(fixedDt);
    EXPECT_EQ(status, WindowApp::Status::Finished) << app.failure();
}

}  // namespace game_test
