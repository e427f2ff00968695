/*
 * Checks a follow camera that keeps 10 units behind its target's heading and 5 above it, and eases
 * toward the heading and the height at separate damping rates. The fixture places a truck and, far
 * behind it, a camera that has no target yet; each test sets target once its damping and offset
 * are in place, then steps frames and reads the camera's transform. The share of the remaining gap
 * closed in a frame is damping × kDt, which is why the tests choose dampings that give a half or a
 * whole.
 */
#include "game/cameras/SmoothFollow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using game::SmoothFollow;

class SmoothFollowTest : public engine_test::HeadlessFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    SmoothFollowTest() {
        runtime.dt = kDt;
        runtime.RegisterScene("track1", [] {});
        runtime.LoadScene("track1");
        truck = engine::GameObject::Create("Truck")->transform();
        truck->SetPosition(kSpawn);
        camera = engine::GameObject::Create("Main Camera")->AddComponent<SmoothFollow>();
        camera->transform()->SetPosition(kSpawn + Vector3(0, 10, -150));
    }

    float cameraYaw() const { return camera->transform()->eulerAngles().y; }
    Vector3 cameraPosition() const { return camera->transform()->position(); }
    // Horizontal distance from the camera to a point.
    float FlatDistanceTo(const Vector3& point) const {
        // The height is left out because it eases in on its own, while the flat distance is exact
        // from the first frame.
        Vector3 d = point - cameraPosition();
        d.y = 0;
        return d.magnitude();
    }
    void ExpectLooksAt(const Vector3& point) const {
        // Compares directions only, to within about a quarter of a degree.
        const Vector3 wanted = (point - cameraPosition()).normalized();
        EXPECT_GT(Vector3::Dot(camera->transform()->forward(), wanted), 0.99999f);
    }

    static constexpr Vector3 kSpawn{20.0f, 3.0f, 40.0f};
    engine::Transform* truck = nullptr;
    SmoothFollow* camera = nullptr;
};

TEST_F(SmoothFollowTest, WithoutATargetTheCameraStaysPut) {
    runtime.Step(5);
    EXPECT_EQ(cameraPosition(), kSpawn + Vector3(0, 10, -150));
}

TEST_F(SmoothFollowTest, OnItsFirstFrameTheCameraJumpsBehindAndThenClosesInOnTheHeight) {
    camera->target = truck;
    runtime.Step();
    const Vector3 p = cameraPosition();
    EXPECT_NEAR(p.x, kSpawn.x, 1e-4f);
    EXPECT_NEAR(p.z, kSpawn.z - 10.0f, 1e-4f);
    // Only the height is eased: from 13 toward 8 by 2/60 of the gap, which gives 12.833 after the
    // first frame. The flat position is already exact.
    EXPECT_NEAR(p.y, Mathf::Lerp(kSpawn.y + 10.0f, kSpawn.y + 5.0f, 2.0f * kDt), 1e-4f);
    ExpectLooksAt(kSpawn);

    runtime.Step(600);
    EXPECT_NEAR(cameraPosition().y, kSpawn.y + 5.0f, 1e-3f);
}

TEST_F(SmoothFollowTest, TheHeadingFollowsTheShortWayRoundTheCircle) {
    struct Case {
        float cameraYaw, truckYaw, expected;
    };
    // rotationDamping 30 at 60 frames a second: half way each frame.
    const Case cases[] = {
        {170.0f, -170.0f, 180.0f}, {-170.0f, 170.0f, 180.0f}, {10.0f, 350.0f, 0.0f}, {350.0f, 30.0f, 10.0f}};
    camera->rotationDamping = 30.0f;
    camera->target = truck;
    // Half of the short way from 170 to −170 is 10 degrees, ending at 180; plain averaging of the
    // two numbers would give 0. From 350 to 30 the short way is 40, so the heading ends at 10.
    for (const Case& c : cases) {
        camera->transform()->SetRotation(Quaternion::Euler(0, c.cameraYaw, 0));
        truck->SetRotation(Quaternion::Euler(0, c.truckYaw, 0));
        runtime.Step();
        EXPECT_NEAR(Mathf::DeltaAngle(c.expected, cameraYaw()), 0.0f, 0.01f) << c.cameraYaw << " to " << c.truckYaw;
        EXPECT_NEAR(FlatDistanceTo(kSpawn), 10.0f, 1e-3f);
    }
}

TEST_F(SmoothFollowTest, DampingOfAWholeFrameOrMoreSnapsToTheTruck) {
    // 60 × kDt is a whole gap and 100 × kDt is 1.67 gaps. The share must stop at one, or the
    // height would overshoot from 13 past 8 to about 4.67.
    camera->rotationDamping = 60.0f;
    camera->heightDamping = 100.0f;
    camera->target = truck;
    truck->SetRotation(Quaternion::Euler(0, 120, 0));
    runtime.Step();
    EXPECT_NEAR(Mathf::DeltaAngle(120.0f, cameraYaw()), 0.0f, 1e-3f);
    EXPECT_NEAR(cameraPosition().y, kSpawn.y + 5.0f, 1e-4f);
    const Vector3 behind = kSpawn - Quaternion::Euler(0, 120, 0) * Vector3::forward * 10.0f;
    EXPECT_NEAR(cameraPosition().x, behind.x, 1e-3f);
    EXPECT_NEAR(cameraPosition().z, behind.z, 1e-3f);
}

TEST_F(SmoothFollowTest, TheOffsetTurnsWithTheHeadingAndCarriesTheHeightButPitchAndRollDoNot) {
    camera->rotationDamping = 60.0f;
    camera->heightDamping = 60.0f;
    camera->offset = {0, 1, 2};
    camera->target = truck;
    // Pitch and roll are set as well to show that only the yaw of 90 is used.
    truck->SetRotation(Quaternion::Euler(25, 90, 15));
    runtime.Step();
    // At yaw 90 forward is +x, so the offset's 2 along z becomes 2 along x and the look point is
    // (22, 4, 40). The camera then stands at x 12 and height 9.
    const Vector3 lookPoint = kSpawn + Vector3(2, 1, 0);
    EXPECT_NEAR(cameraPosition().y, lookPoint.y + 5.0f, 1e-4f);
    EXPECT_NEAR(cameraPosition().x, lookPoint.x - 10.0f, 1e-3f);
    EXPECT_NEAR(cameraPosition().z, lookPoint.z, 1e-3f);
    ExpectLooksAt(lookPoint);
    EXPECT_NEAR(camera->transform()->eulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game_test
