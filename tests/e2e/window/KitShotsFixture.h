#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl_gl/WindowApp.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/VirtualDisplay.h"

namespace game_test {

// Kit screenshots: skipped unless TRUCKS_KIT_SHOTS names a folder; the scene runs headless and a window on a
// virtual display opens for each picture only.
class KitShotsFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    static void SetUpTestSuite() { display_ = engine_test::VirtualDisplay::Start(displayError_, kWidth + 40, kHeight + 40); }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        const char* folder = std::getenv("TRUCKS_KIT_SHOTS");
        if (!folder) GTEST_SKIP() << "set TRUCKS_KIT_SHOTS to a folder to render the kit screenshots";
        ASSERT_TRUE(display_) << displayError_;
        out_ = folder;
        std::filesystem::create_directories(out_);
        runtime.dt = kStep;
    }

    // Renders the scene as it stands into `name`.png in the folder.
    void Shoot(const std::string& name) {
        engine::window::WindowOptions options;
        options.fixedDt = kStep;
        options.audio = false;
        options.window.width = kWidth;
        options.window.height = kHeight;
        options.screenshotPath = (out_ / (name + ".png")).string();
        engine::window::WindowApp app(runtime.runtime(), options);
        std::string error;
        ASSERT_TRUE(app.Open(error)) << error;
        auto status = engine::window::WindowApp::Status::Running;
        for (int i = 0; i < 3 && status == engine::window::WindowApp::Status::Running; ++i) status = app.Frame(kStep);
        EXPECT_EQ(status, engine::window::WindowApp::Status::Finished) << app.failure();
    }

private:
    static inline std::unique_ptr<engine_test::VirtualDisplay> display_;
    static inline std::string displayError_;
    std::filesystem::path out_;
};

}  // namespace game_test
