#include <gtest/gtest.h>

#include <string>

#include "content/kitdemo/KitDemoPaths.h"
#include "content/kitdemo/KitDemoScene.h"
#include "engine/core/GameObject.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/kit/debug/CarTest.h"
#include "tests/e2e/window/KitShotsFixture.h"

// Not a test of its own: with TRUCKS_KIT_SHOTS naming a folder, renders the kit demo as kit-demo-*.png there
// (scripts/screenshots runs it): the chase view with the panel, the driver view with mirrors, the telemetry with
// its curves, a hard stop with ABS on and off, the help at 1280×720 and 2340×1080, and the slide test's graph.
// The drive runs headless from the keyboard; a window opens for each picture only.

namespace game_test {
namespace {

using engine::KeyCode;

class KitDemoScreenshotsTest : public KitShotsFixture {
protected:
    void SetUp() override {
        KitShotsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        runtime.AddSetup([] { content::RegisterFrontEndKit(); });
        Load();
    }

    void Load() {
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

// The same stop from full throttle twice: with ABS the wheels keep turning, without it they lock and leave marks.
TEST_F(KitDemoScreenshotsTest, AHardStopWithAbsOnAndOff) {
    for (const bool abs : {true, false}) {
        Load();
        if (!abs) runtime.Tap(KeyCode::Alpha1);
        Drive(4.0f, 0.0f);
        runtime.HoldAxis("Vertical", -1.0f);
        runtime.StepSeconds(0.9f);
        Shoot(abs ? "kit-demo-abs-on" : "kit-demo-abs-off");
        runtime.ReleaseAxis("Vertical");
    }
}

TEST_F(KitDemoScreenshotsTest, TheHelpOnAWideScreenAndAPhone) {
    Drive(1.0f, 0.0f);
    runtime.Tap(KeyCode::H);
    Shoot("kit-demo-help");
    Shoot("kit-demo-help-phone", kPhoneWidth, kPhoneHeight);
}

// 7 shows the graph, 9 throws the truck sideways; the picture once the recording has ended by itself.
TEST_F(KitDemoScreenshotsTest, TheSlideTestsGraphAfterACleanSlide) {
    runtime.Step(25);
    runtime.Tap(KeyCode::Alpha7);
    runtime.Tap(KeyCode::Alpha9);
    auto* harness = engine::GameObject::Find(content::kitdemo_paths::kController)->GetComponent<game::CarTest>();
    ASSERT_TRUE(runtime.StepUntil([&] { return !harness->m_bRecording; }, 600));
    runtime.Step(30);
    Shoot("kit-demo-slide");
}

}  // namespace
}  // namespace game_test
