#include <gtest/gtest.h>

#include <string>

#include "content/kitdemo/KitDemoPaths.h"
#include "content/kitdemo/KitDemoScene.h"
#include "engine/core/GameObject.h"
#include "game/shared/SceneNames.h"
#include "tests/e2e/window/KitShotsFixture.h"

// Not a test of its own: with TRUCKS_KIT_SHOTS naming a folder, renders the kit demo as kit-demo-*.png there
// (scripts/screenshots runs it): the chase view with the panel, the driver view with mirrors, the telemetry with
// its curves. The drive runs headless from the keyboard; a window opens for each picture only.

namespace game_test {
namespace {

using engine::KeyCode;

class KitDemoScreenshotsTest : public KitShotsFixture {
protected:
    void SetUp() override {
        KitShotsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        runtime.AddSetup([] { content::RegisterFrontEndKit(); });
        ASSERT_TRUE(runtime.LoadScene(game::scene_names::kKitDemo));
        runtime.Step();
    }

    // Throttle with the wheel turned a little, from the keyboard as a player drives.
    void Drive(float seconds, float steer) {
        runtime.HoldAxis("Vertical", 1.0f);
        runtime.HoldAxis("Horizontal", steer);
        runtime.StepSeconds(seconds);
        runtime.ReleaseAxis("Vertical");
        runtime.ReleaseAxis("Horizontal");
    }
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
