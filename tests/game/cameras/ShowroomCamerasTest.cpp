/*
 * Checks two showroom cameras frame by frame: one that orbits its target or sits on fixed points,
 * and one whose drags leave a turning speed that dies away. A shared fixture fixes the frame time,
 * loads an empty scene and places the target; each derived fixture adds its own camera. The tests
 * feed mouse, wheel and touch input, step the runtime, and compare the camera's transform with
 * values worked out by hand. A held axis or button acts on each frame stepped until it is
 * released, so the order of set, step and release decides how many frames see it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/cameras/CameraController.h"
#include "game/cameras/OffroadCameraController.h"
#include "tests/game/cameras/CameraExpect.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using game::CameraController;
using game::OffroadCameraController;

class ShowroomCameraFixture : public engine_test::HeadlessFixture {
protected:
    ShowroomCameraFixture() {
        // The expected values below are worked out per frame from kDt, so the runtime has to step
        // by exactly that time.
        runtime.dt = kDt;
        runtime.RegisterScene("showroom", [] {});
        runtime.LoadScene("showroom");
        target = GameObject::Create("Target")->transform();
        target->SetPosition(kTarget);
    }

    static constexpr Vector3 kTarget{0.0f, 1.0f, 0.0f};
    engine::Transform* target = nullptr;
};

class OffroadCameraControllerTest : public ShowroomCameraFixture {
protected:
    OffroadCameraControllerTest() {
        camera = GameObject::Create("Camera")->AddComponent<OffroadCameraController>();
        camera->Target = target;
    }

    // Measures to the constant kTarget, so it holds only while the target stays where the fixture
    // put it.
    float DistanceToTarget() const { return Vector3::Distance(camera->transform()->position(), kTarget); }

    OffroadCameraController* camera = nullptr;
};

TEST_F(OffroadCameraControllerTest, ItStartsOnTheTargetAndGlidesOutToFiveAtSevenPerSecond) {
    // The frame counts are totals from the start, so each round steps only the difference: 1, then
    // 9, then 50 frames.
    int stepped = 0;
    for (int frames : {1, 10, 60}) {
        SCOPED_TRACE(frames);
        runtime.Step(frames - stepped);
        stepped = frames;
        // Each frame closes 7 × kDt of the gap that is left, so the gap shrinks by a constant
        // factor. At 60 frames a second that is 5 × 7/60 = 0.583 after one frame and about 3.55
        // after ten.
        const float expected = 5.0f * (1.0f - std::pow(1.0f - 7.0f * kDt, static_cast<float>(frames)));
        EXPECT_NEAR(DistanceToTarget(), expected, 1e-3f);
        // Wherever it has turned to so far, it stands behind the target along its own view.
        ExpectNear(camera->transform()->position(), kTarget - camera->transform()->forward() * DistanceToTarget(),
                   1e-4f);
    }
    // Long enough for the glide to settle. The height is then 1 + 5 × sin 30 = 3.5, and the flat
    // distance 5 × cos 30 = 4.330 splits evenly over x and z at yaw 45, giving 3.0619 each.
    runtime.StepSeconds(5.0f);
    // Pitch 30, yaw 45 at distance 5.
    ExpectNear(camera->transform()->position(), {-3.0619f, 3.5f, -3.0619f}, 1e-3f);
}

TEST_F(OffroadCameraControllerTest, ALeftDragOrbitsAndThePitchStaysWithinZeroToSeventy) {
    struct Case {
        bool held;
        float mouseX, mouseY;
        float yaw, pitch;
    };
    // From yaw 45, pitch 30; the mouse speed is 4.
    const Case cases[] = {
        {true, 2.0f, 1.0f, 53.0f, 26.0f},
        {true, 0.0f, -20.0f, 45.0f, 70.0f},
        {true, -3.0f, 20.0f, 33.0f, 0.0f},
        {false, 5.0f, 5.0f, 45.0f, 30.0f},
    };
    // The yaw adds 4 × mouse X and the pitch takes away 4 × mouse Y: 45 + 8 = 53 and 30 − 4 = 26
    // in the first case. In the second, 30 + 80 = 110 is cut to 70; in the third, 30 − 80 = −50 is
    // cut to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " " << c.mouseX << " " << c.mouseY);
        // A new camera for each case, so that the angles start from 45 and 30 again instead of
        // adding up over the cases.
        camera = GameObject::Create("Camera")->AddComponent<OffroadCameraController>();
        camera->Target = target;
        Input::SetMouseButton(0, c.held);
        runtime.HoldAxis("Mouse X", c.mouseX);
        runtime.HoldAxis("Mouse Y", c.mouseY);
        // Exactly one frame sees the drag. The axes and the button are released before the long
        // glide below, which would otherwise go on turning the wanted angles.
        runtime.Step();
        runtime.ReleaseAxis("Mouse X");
        runtime.ReleaseAxis("Mouse Y");
        Input::SetMouseButton(0, false);
        EXPECT_FLOAT_EQ(camera->yaw(), c.yaw);
        EXPECT_FLOAT_EQ(camera->pitch(), c.pitch);
        runtime.StepSeconds(4.0f);
        // yaw() and pitch() jump at once while the transform glides after them, hence the wait.
        // DeltaAngle makes 0 and 360 count as the same angle, which matters for the case that ends
        // at pitch 0.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(camera->transform()->eulerAngles().x, c.pitch), 0.0f, 0.01f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(camera->transform()->eulerAngles().y, c.yaw), 0.0f, 0.01f);
        camera->gameObject()->SetActive(false);
    }
}

TEST_F(OffroadCameraControllerTest, TheWheelZoomsBetweenTheLimits) {
    camera->MinDistance = 3;
    camera->MaxDistance = 8;
    struct Case {
        float scroll, wanted;
    };
    // From 5, by the scroll speed of 2 a notch.
    const Case cases[] = {{1.0f, 3.0f}, {0.5f, 3.0f}, {-1.0f, 5.0f}, {-2.0f, 8.0f}, {0.0f, 8.0f}};
    // The cases form a chain, each starting from the distance the one before left: 5 − 2 = 3, 3 −
    // 1 = 2 held at 3, 3 + 2 = 5, 5 + 4 = 9 held at 8, then no scroll. Reordering them changes the
    // expected values.
    for (const Case& c : cases) {
        runtime.HoldAxis("Mouse ScrollWheel", c.scroll);
        runtime.Step();
        EXPECT_FLOAT_EQ(camera->wantedDistance(), c.wanted) << c.scroll;
    }
    runtime.ReleaseAxis("Mouse ScrollWheel");
    // wantedDistance() changes within the frame, but the camera itself needs time to glide out to
    // it.
    runtime.StepSeconds(3.0f);
    EXPECT_NEAR(DistanceToTarget(), 8.0f, 1e-3f);
}

TEST_F(OffroadCameraControllerTest, TheTurntableKeepsTurningWhileTheMouseDrags) {
    camera->SetRotatingCamera();
    runtime.Step(60);
    EXPECT_NEAR(camera->yaw(), 45.0f + 10.0f, 1e-3f);
    Input::SetMouseButton(0, true);
    runtime.HoldAxis("Mouse X", 1.0f);
    runtime.Step(30);
    // Each frame adds 4 degrees of drag and 10 × kDt of turntable, so 30 frames add 125 and the
    // yaw reaches 180.
    EXPECT_NEAR(camera->yaw(), 55.0f + 30.0f * (4.0f + 10.0f * kDt), 1e-2f);
    // Back to free: the drag alone turns it.
    camera->SetFreeCamera();
    // The button and the axis are still held from above, so ten frames add 10 × 4 = 40 degrees.
    // The result, 220, is compared as it is, so yaw() must not be folded into a half circle.
    runtime.Step(10);
    EXPECT_NEAR(camera->yaw(), 55.0f + 30.0f * (4.0f + 10.0f * kDt) + 40.0f, 1e-2f);
}

TEST_F(OffroadCameraControllerTest, EachPointButtonPutsTheCameraOnItsPointLookingAtTheTarget) {
    camera->Point1 = GameObject::Create("Point1")->transform();
    camera->Point2 = GameObject::Create("Point2")->transform();
    camera->Point1->SetPosition({4, 1, 0});
    camera->Point2->SetPosition({0, 6, -5});
    using Camera = OffroadCameraController;
    struct Case {
        void (*press)(Camera&);
        Camera::CamType type;
        Vector3 position;
    };
    const Case cases[] = {
        {[](Camera& button) { button.SetPoint1Camera(); }, Camera::CamType::Point1, {4, 1, 0}},
        {[](Camera& button) { button.SetPoint2Camera(); }, Camera::CamType::Point2, {0, 6, -5}},
        // Point 3 is not set: the camera stays where point 2 put it.
        {[](Camera& button) { button.SetPoint3Camera(); }, Camera::CamType::Point3, {0, 6, -5}},
    };
    // The cases share one camera and run in order; the third relies on the second having placed
    // it.
    for (const Case& c : cases) {
        c.press(*camera);
        EXPECT_EQ(camera->camType, c.type);
        runtime.Step();
        ExpectNear(camera->transform()->position(), c.position, 1e-5f);
        const Vector3 toTarget = (kTarget - c.position).normalized();
        // A dot product above 0.99999 allows the view to be about a quarter of a degree off.
        EXPECT_GT(Vector3::Dot(camera->transform()->forward(), toTarget), 0.99999f);
    }
    // Without a target the point still places it, and it keeps its heading.
    camera->Target = nullptr;
    // Taken at point 2, where the view slopes down at 45 degrees. From point 1 the target lies
    // level along −x, so a camera that still turned to it would fail the angle check below.
    const Quaternion heading = camera->transform()->rotation();
    camera->SetPoint1Camera();
    runtime.Step();
    ExpectNear(camera->transform()->position(), {4, 1, 0}, 1e-5f);
    EXPECT_LT(Quaternion::Angle(camera->transform()->rotation(), heading), 1e-3f);
    // Nor does the orbit move without one.
    camera->SetFreeCamera();
    runtime.Step(10);
    ExpectNear(camera->transform()->position(), {4, 1, 0}, 1e-5f);
}

class CameraControllerTest : public ShowroomCameraFixture {
protected:
    CameraControllerTest() {
        GameObject* object = GameObject::Create("Camera");
        // A pitch of 20 at distance 10 puts the camera 10 × sin 20 = 3.4202 above the target and
        // 10 × cos 20 = 9.3969 behind it, the numbers the tests below expect.
        object->transform()->SetRotation(Quaternion::Euler(20, 0, 0));
        camera = object->AddComponent<CameraController>();
        camera->target = target;
        camera->cursorSpeed = {1, 1, 1};
        camera->dampening = {2, 2};
        camera->minDistance = 5;
        camera->maxDistance = 15;
        camera->targetDistance = 10;
        camera->distance = 10;
        camera->canMove = true;
        // The pointer is placed and a frame run before any test drags, so the first drag is
        // measured from kPointer and not from wherever the pointer was before.
        Input::SetMousePosition(kPointer);
        runtime.Step();
    }

    float Yaw() const { return camera->transform()->eulerAngles().y; }
    float Pitch() const { return camera->transform()->eulerAngles().x; }
    // One frame with the left button held, the pointer moved by `drag` since the last frame.
    void MouseFrame(Vector2 drag) {
        // Input takes absolute positions, so the drags are added up here. The button stays down
        // afterwards; a test that wants to see the glide has to release it itself.
        pointer = pointer + drag;
        Input::SetMousePosition(pointer);
        Input::SetMouseButton(0, true);
        runtime.Step();
    }
    // Replaces the whole set of fingers, so an empty list lifts them. A finger's place in the list
    // is its id, and all fingers share the same delta.
    static void Touch(std::vector<Vector2> positions, Vector2 delta = {}) {
        std::vector<engine::Touch> touches;
        for (std::size_t i = 0; i < positions.size(); ++i)
            touches.push_back({static_cast<int>(i), positions[i], delta, engine::TouchPhase::Moved, 1});
        Input::SetTouches(touches);
    }

    static constexpr Vector2 kPointer{400.0f, 300.0f};
    Vector2 pointer = kPointer;
    CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, ItStandsBehindTheTargetAndUpToOneUnitFurtherLookingSideways) {
    struct Case {
        float yaw;
        Vector3 position;  // relative to the target, pitch 20 at distance 10
    };
    // The lengths of these offsets are 10 at yaw 0, about 10.75 at 45, about 10.99 at 90 and 10
    // again at 180: the extra distance depends on how far the view is turned sideways.
    const Case cases[] = {
        {0.0f, {0.0f, 3.4202f, -9.3969f}},
        {45.0f, {-7.1410f, 3.6757f, -7.1410f}},
        {90.0f, {-10.3282f, 3.7592f, 0.0f}},
        {180.0f, {0.0f, 3.4202f, 9.3969f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        camera->transform()->SetRotation(Quaternion::Euler(20, c.yaw, 0));
        runtime.Step();
        ExpectNear(camera->transform()->position() - kTarget, c.position, 1e-3f);
    }
}

TEST_F(CameraControllerTest, AMouseDragTurnsAndTheTurnGlidesOnAndDiesAway) {
    // 30 pixels right and 30 up in one frame: yaw rate 6, pitch rate −6 degrees a second.
    MouseFrame({30, 30});
    EXPECT_NEAR(Yaw(), 6.0f * kDt, 1e-4f);
    EXPECT_NEAR(Pitch(), 20.0f - 6.0f * kDt, 1e-4f);
    Input::SetMouseButton(0, false);
    float yaw = Yaw();
    // The drag frame itself turns at the full rate; the damping shows from the next frame on. At
    // 60 frames a second the rate falls by a thirtieth each frame, from 6 to 5.8 and so on.
    float rate = 6.0f * (1.0f - 2.0f * kDt);
    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step();
        yaw += rate * kDt;
        rate *= 1.0f - 2.0f * kDt;
    }
    EXPECT_NEAR(Yaw(), yaw, 1e-3f);
    // The pitch rate started as large and dies away as fast.
    EXPECT_NEAR(Pitch(), 20.0f - Yaw(), 1e-3f);
}

TEST_F(CameraControllerTest, APitchStepThatWouldLeaveZeroToSixtyIsIgnored) {
    struct Case {
        float pitch, dragY;
        float expected;
    };
    // A drag of 30 pixels is a pitch step of 0.1 degree.
    const Case cases[] = {
        {59.95f, -30.0f, 59.95f},
        {59.85f, -30.0f, 59.95f},
        {0.05f, 30.0f, 0.05f},
        {0.15f, 30.0f, 0.05f},
    };
    // A step past a limit is dropped whole, not cut to the limit: 59.95 + 0.1 would pass 60, so
    // the pitch stays at 59.95 and does not become 60. The step from 59.85 fits and is taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " by " << c.dragY);
        // Without this the turning speed left by the case before would add to the step under test.
        camera->cursorVelocity = {};
        camera->transform()->SetRotation(Quaternion::Euler(c.pitch, 0, 0));
        MouseFrame({0, c.dragY});
        EXPECT_NEAR(Pitch(), c.expected, 1e-3f);
        Input::SetMouseButton(0, false);
    }
}

TEST_F(CameraControllerTest, OneFingerTurnsLikeTheMouseAndTheMouseWaitsWhileItTouches) {
    Input::SetMouseButton(0, true);
    Touch({{100, 100}}, {30, 0});
    // With the button down this would be a mouse drag of 500 by 600 pixels. Only the finger's 30
    // pixels may count, so the yaw moves 0.1 degree and the pitch not at all.
    Input::SetMousePosition({900, 900});
    runtime.Step();
    EXPECT_NEAR(Yaw(), 6.0f * kDt, 1e-4f);
    EXPECT_NEAR(Pitch(), 20.0f, 1e-4f);
}

TEST_F(CameraControllerTest, APinchZoomsFromItsSecondFrameWithinTheLimits) {
    Touch({{0, 0}, {100, 0}});
    runtime.Step();
    EXPECT_FLOAT_EQ(camera->_pinchDist, 100.0f);
    EXPECT_FLOAT_EQ(camera->targetDistance, 10.0f);
    // Fingers 20 pixels closer: 0.2 further out, and the distance follows at zoom speed × frame time.
    Touch({{0, 0}, {80, 0}});
    runtime.Step();
    EXPECT_NEAR(camera->targetDistance, 10.2f, 1e-5f);
    EXPECT_NEAR(camera->distance, 10.0f + 0.2f * 10.0f * kDt, 1e-5f);
    // A lifted finger forgets the pinch; the next two-finger frame only measures again.
    Touch({{0, 0}});
    runtime.Step();
    EXPECT_FLOAT_EQ(camera->_pinchDist, 0.0f);
    // Had the old spread of 80 been kept, this jump to 2000 would have zoomed in to the near
    // limit. The wanted distance staying at 10.2 shows that the frame only measured.
    Touch({{0, 0}, {2000, 0}});
    runtime.Step();
    EXPECT_NEAR(camera->targetDistance, 10.2f, 1e-5f);
    // Closing by 2000 pixels asks for 20 units more, 30.2 in all, which is held at maxDistance.
    Touch({{0, 0}, {0, 0}});
    runtime.Step();
    EXPECT_FLOAT_EQ(camera->targetDistance, 15.0f);
    Touch({});
}

TEST_F(CameraControllerTest, WhenItMayNotMoveInputIsIgnoredButItStillFollowsTheTarget) {
    camera->canMove = false;
    MouseFrame({60, 60});
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->cursorVelocity.x, 0.0f);
    // The offset from the target is the one from before the drag, so the camera moves along
    // without turning.
    target->SetPosition({5, 1, 5});
    runtime.Step();
    ExpectNear(camera->transform()->position(), Vector3(5, 1, 5) + Vector3(0.0f, 3.4202f, -9.3969f), 1e-3f);
}

}  // namespace
}  // namespace game_test
