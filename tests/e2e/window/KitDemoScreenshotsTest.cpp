#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/kitdemo/KitDemoPaths.h"
#include "content/kitdemo/KitDemoScene.h"
#include "engine/backend/sdl_gl/WindowApp.h"
#include "engine/core/GameObject.h"
#include "game/menus/SceneNames.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/VirtualDisplay.h"

// Not a test of its own: with TRUCKS_KIT_SHOTS naming a folder, renders the kit demo as kit-demo-*.png there
// (scripts/screenshots runs it): the chase view with the panel, the driver view with mirrors, the telemetry with
// its curves. The drive runs headless from the keyboard; a window opens for each picture only.

namespace game_test {
namespace {

using engine::KeyCode;

constexpr float kStep = 0.02f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class KitDemoScreenshotsTest : public engine_test::HeadlessFixture {
protected:
    static void SetUpTestSuite() { display_ = engine_test::VirtualDisplay::Start(displayError_, kWidth + 40, kHeight + 40); }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        const char* folder = std::getenv("TRUCKS_KIT_SHOTS");
        if (!folder) GTEST_SKIP() << "set TRUCKS_KIT_SHOTS to a folder to render the kit demo's screenshots";
        ASSERT_TRUE(display_) << displayError_;
        out_ = folder;
        std::filesystem::create_directories(out_);
        runtime.dt = kStep;
        runtime.AddSetup([] { content::RegisterFrontEndKit(); });
        ASSERT_TRUE(runtime.LoadScene(game::scene_names::kKitDemo));
        runtime.Step();
    }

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

    // Throttle with the wheel turned a little, from the keyboard as a player drives.
    void Drive(float seconds, float steer) {
        runtime.HoldAxis("Vertical", 1.0f);
        runtime.HoldAxis("Horizontal", steer);
        runtime.StepSeconds(seconds);
        runtime.ReleaseAxis("Vertical");
        runtime.ReleaseAxis("Horizontal");
    }

    static inline std::unique_ptr<engine_test::VirtualDisplay> display_;
    static inline std::string displayError_;
    std::filesystem::path out_;
};

TEST_F(KitDemoScreenshotsTest, ChaseDriverAndTelemetryViews) {
    Drive(3.0f, 0.25f);
    Shoot("kit-demo");
    runtime.Tap(KeyCode::F1);
    Drive(1.0f, 0.0f);
    Shoot("kit-demo-driver");
    runtime.Tap(KeyCode::F2);
    runtime.Tap(KeyCode::B);
    runtime.Press(KeyCode::LeftShift);
    runtime.Tap(KeyCode::B);
    runtime.Release(KeyCode::LeftShift);
    Drive(1.5f, -0.6f);
    Shoot("kit-demo-telemetry");
}

}  // namespace
}  // namespace game_test
