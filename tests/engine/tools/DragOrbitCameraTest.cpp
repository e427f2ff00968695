/*
 * Drags the mouse over a scene with an orbiting camera and one button, then checks the camera's
 * angles and where its pivot ends up in view. The scene is rebuilt for each test, with numbers
 * that make pixels easy to turn into degrees.
 */
#include "engine/tools/DragOrbitCamera.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine_test {
namespace {

using engine::Vector2;
using engine::Vector3;

class DragOrbitCameraTest : public UiFixture {
protected:
    void SetUp() override {
        // The builder runs during LoadScene, so orbit is null until the scene has been loaded.
        engine::SceneManager::Register("orbit", [this] {
            engine::Canvas* canvas = MakeCanvas();
            MakeButton(canvas->transform(), "Button", {-500.0f, 0.0f}, {200.0f, 200.0f});
            orbit = engine::GameObject::Create("Camera")->AddComponent<engine::DragOrbitCamera>();
            orbit->pivot = {1.0f, 2.0f, 3.0f};
            orbit->distance = 10.0f;
            orbit->yaw = 0.0f;
            orbit->pitch = 20.0f;
            orbit->minPitch = 5.0f;
            orbit->maxPitch = 40.0f;
            orbit->degreesPerPixel = 0.5f;
            // Zero smoothing makes the shown angles match the dragged ones at once; the easing
            // test overrides it.
            orbit->smoothing = 0.0f;
        });
        ASSERT_TRUE(runtime.LoadScene("orbit"));
        runtime.Step();
    }

    // The orbited point stays straight ahead at the distance, slid by the pan.
    void ExpectOnOrbit() const {
        // In the camera's own space the pivot moves opposite to the pan: a pan of (-1.5, 0.5) puts
        // it at (1.5, -0.5, 10).
        const Vector3 seen = orbit->transform()->InverseTransformPoint(orbit->pivot);
        EXPECT_NEAR(seen.x, -orbit->pan.x, 1e-3f);
        EXPECT_NEAR(seen.y, -orbit->pan.y, 1e-3f);
        EXPECT_NEAR(seen.z, 10.0f, 1e-3f);
    }

    engine::DragOrbitCamera* orbit = nullptr;
};

TEST_F(DragOrbitCameraTest, ADragTurnsTheViewRoundTheTargetWithinThePitchLimits) {
    ExpectOnOrbit();
    // 60 pixels right at 0.5 degrees each give yaw 30; 20 pixels toward smaller Y raise the pitch
    // from 20 to 30.
    MouseDrag({700.0f, 300.0f}, {760.0f, 280.0f});
    EXPECT_NEAR(orbit->yaw, 30.0f, 1e-3f);
    EXPECT_NEAR(orbit->pitch, 30.0f, 1e-3f);
    EXPECT_NEAR(orbit->shownYaw(), 30.0f, 1e-3f);
    ExpectOnOrbit();
    // Yaw wraps: 30 - 100 = -70 becomes 290. Pitch would reach 30 + 50 = 80 and stops at maxPitch.
    MouseDrag({700.0f, 300.0f}, {500.0f, 200.0f});
    EXPECT_NEAR(orbit->yaw, 290.0f, 1e-3f);
    EXPECT_EQ(orbit->pitch, 40.0f);
    ExpectOnOrbit();
}

TEST_F(DragOrbitCameraTest, ADragThatStartsOnAWidgetOrWhileDisabledLeavesTheView) {
    const Vector2 button = *ScreenCenterOf("Canvas/Button");
    // Ends 300 pixels away, well off the 200-wide button: where the press began decides, not where
    // the pointer goes.
    MouseDrag(button, button + Vector2(300.0f, 0.0f));
    EXPECT_EQ(orbit->yaw, 0.0f);
    orbit->SetEnabled(false);
    const Vector3 before = orbit->transform()->position();
    MouseDrag({700.0f, 300.0f}, {900.0f, 300.0f});
    EXPECT_EQ(orbit->yaw, 0.0f);
    EXPECT_EQ(orbit->transform()->position(), before);
}

TEST_F(DragOrbitCameraTest, APanKeepsTheTargetOffTheMiddleWhileOrbiting) {
    orbit->pan = {-1.5f, 0.5f};
    // Applies the new pan without waiting for a step.
    orbit->Snap();
    ExpectOnOrbit();
    MouseDrag({700.0f, 300.0f}, {800.0f, 300.0f});
    EXPECT_NEAR(orbit->yaw, 50.0f, 1e-3f);
    ExpectOnOrbit();
}

TEST_F(DragOrbitCameraTest, TheViewEasesTowardTheDraggedAngle) {
    orbit->smoothing = 10.0f;
    // 180 pixels ask for 90 degrees. The single drag step leaves the shown yaw somewhere on the
    // way.
    MouseDrag({700.0f, 300.0f}, {880.0f, 300.0f}, 1);
    EXPECT_GT(orbit->shownYaw(), 0.0f);
    EXPECT_LT(orbit->shownYaw(), 90.0f);
    runtime.StepSeconds(2.0f);
    EXPECT_NEAR(orbit->shownYaw(), 90.0f, 0.01f);
    ExpectOnOrbit();
}

}  // namespace
}  // namespace engine_test
