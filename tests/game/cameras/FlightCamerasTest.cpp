/*
 * Flies two cameras frame by frame in a headless runtime and checks where they end up and which
 * way they face. One follows waypoints: a component gathers them into a static list, the camera
 * steers by that list, and loading another scene empties it, so a test builds its waypoints before
 * it runs frames. The other flies freely, and held axes, a key and a mouse button are checked by
 * the step or turn of a single frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/FlyCam.h"
#include "game/cameras/FreeflightCamera.h"
#include "game/cameras/WaypointCam.h"
#include "tests/game/cameras/CameraExpect.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using game::FlyCam;
using game::FreeflightCamera;
using game::WaypointCam;

class FlyCamTest : public engine_test::HeadlessFixture {
protected:
    // With a fixed frame time distances are predictable: at 10 m/s a frame covers 1/6 m.
    FlyCamTest() {
        runtime.dt = kDt;
        runtime.RegisterScene("flight", [] {});
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("flight");
    }

    // A WaypointCam at the first point with the others as its children, woken at once.
    static GameObject* Waypoints(const std::vector<Vector3>& points) {
        GameObject* first = GameObject::Create("Waypoints");
        first->transform()->SetPosition(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            GameObject* point = GameObject::Create("Waypoint" + std::to_string(i));
            point->transform()->SetParent(first->transform(), false);
            point->transform()->SetPosition(points[i]);
        }
        // Added last because the list is gathered inside this call: a child attached later would
        // be missing from it.
        first->AddComponent<WaypointCam>();
        return first;
    }
    static FlyCam* Camera(const Vector3& position) {
        GameObject* object = GameObject::Create("Main Camera");
        object->transform()->SetPosition(position);
        return object->AddComponent<FlyCam>();
    }
    // The waypoints the camera aims at, frame by frame, until it has passed `changes` of them.
    std::vector<int> Order(const FlyCam& camera, int changes) {
        // The starting waypoint is the first entry, so four changes give five entries. If the
        // camera never arrives, the frame cap ends the loop and the short list fails the
        // comparison.
        std::vector<int> order{camera.waypoint()};
        for (int frame = 0; frame < 20000 && static_cast<int>(order.size()) <= changes; ++frame) {
            runtime.Step();
            if (camera.waypoint() != order.back()) order.push_back(camera.waypoint());
        }
        return order;
    }
};

// Two levels are needed to tell the orders apart: breadth first would give Root, A, B, A1, B1. No
// frame is run, since adding the component already fills the list.
TEST_F(FlyCamTest, TheWaypointsAreTheObjectThenItsChildrenDepthFirst) {
    GameObject* root = GameObject::Create("Root");
    for (const char* name : {"A", "B"}) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(root->transform(), false);
        GameObject* grandchild = GameObject::Create(std::string(name) + "1");
        grandchild->transform()->SetParent(child->transform(), false);
    }
    root->AddComponent<WaypointCam>();
    std::vector<std::string> names;
    names.reserve(WaypointCam::waypoints.size());
    for (const auto& point : WaypointCam::waypoints) names.push_back(point->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "A", "A1", "B", "B1"}));
}

TEST_F(FlyCamTest, WithoutWaypointsTheCameraStaysPut) {
    FlyCam* camera = Camera({1, 2, 3});
    runtime.Step(30);
    ExpectNear(camera->transform()->position(), {1, 2, 3}, 0.0f);
}

TEST_F(FlyCamTest, ItFliesAtItsSpeedAndTakesTheNextPointWithinReach) {
    Waypoints({{0, 0, 0}, {0, 0, 30}});
    FlyCam* camera = Camera({0, 0, -50});
    runtime.Step(60);
    // Straight at the first point: 10 m in a second.
    ExpectNear(camera->transform()->position(), {0, 0, -40}, 1e-3f);
    EXPECT_EQ(camera->waypoint(), 0);
    // Reached once it is measured nearer than 10 m at the start of a frame: after 241 frames of 1/6 m.
    runtime.Step(240 - 60);
    EXPECT_EQ(camera->waypoint(), 0);
    // Frame 240 began 10.17 m away, too far. Frame 241 begins at about 10 m, where rounding may
    // decide either way, and frame 242 at 9.83 m, so two more frames are enough in both cases.
    runtime.Step(2);
    EXPECT_EQ(camera->waypoint(), 1);
}

TEST_F(FlyCamTest, ItTurnsTowardThePointByItsRateAndFliesThePointsInOrderRoundAndRound) {
    Waypoints({{40, 0, 0}, {40, 0, 40}, {0, 0, 40}});
    FlyCam* camera = Camera({0, 0, 0});
    runtime.Step();
    // A right angle, a sixtieth of the way round in one frame, then a step along the new heading.
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 90.0f * kDt, 1e-3f);
    // Turning comes before moving: 1.5° of yaw shifts the 1/6 m step by 0.0044 m along x, which
    // the tolerance can tell from a step along the old heading.
    ExpectNear(camera->transform()->position(), Quaternion::Euler(0, 90.0f * kDt, 0) * Vector3::forward * (10.0f * kDt),
               1e-4f);
    EXPECT_EQ(Order(*camera, 4), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(FlyCamTest, WaypointsGoWithTheirSceneAndTheNextSceneFliesItsOwn) {
    Waypoints({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}});
    FlyCam* camera = Camera({0, 0, -50});
    runtime.Step(300);
    // At z 0 the camera is past the first point and 30 m short of the second. An index other than
    // 0 is needed here, so that one carried over to the last scene would show.
    ASSERT_EQ(camera->waypoint(), 1);
    ASSERT_TRUE(runtime.LoadScene("empty"));
    EXPECT_TRUE(WaypointCam::waypoints.empty());
    FlyCam* stranded = Camera({5, 5, 5});
    runtime.Step(10);
    ExpectNear(stranded->transform()->position(), {5, 5, 5}, 0.0f);

    ASSERT_TRUE(runtime.LoadScene("flight"));
    Waypoints({{0, 0, 20}});
    FlyCam* next = Camera({0, 0, 0});
    runtime.Step(60);
    EXPECT_EQ(next->waypoint(), 0);
    EXPECT_GT(next->transform()->position().z, 9.0f);
}

TEST_F(FlyCamTest, ADestroyedWaypointIsPassedOver) {
    GameObject* points = Waypoints({{0, 0, 0}, {0, 0, 1000}, {0, 0, 2000}});
    FlyCam* camera = Camera({0, 0, -5});
    runtime.Step();
    ASSERT_EQ(camera->waypoint(), 1);
    // Child 0 is the waypoint at z 1000, which the camera is flying to. The expected index is 2,
    // not 1, so the destroyed point keeps its slot in the list.
    engine::Object::DestroyImmediate(points->transform()->GetChild(0)->gameObject());
    runtime.Step(2);
    EXPECT_EQ(camera->waypoint(), 2);
}

class FreeflightCameraTest : public engine_test::HeadlessFixture {
protected:
    FreeflightCameraTest() {
        runtime.dt = kDt;
        runtime.RegisterScene("flight", [] {});
        runtime.LoadScene("flight");
        GameObject* object = GameObject::Create("Free Camera");
        // Facing +x keeps the view's axes apart from the world's, so movement along the world's
        // axes by mistake would show. The right of the view is then −z.
        object->transform()->SetLocalEulerAngles({0, 90, 0});
        camera = object->AddComponent<FreeflightCamera>();
    }

    Vector3 Position() const { return camera->transform()->localPosition(); }
    FreeflightCamera* camera = nullptr;
};

TEST_F(FreeflightCameraTest, TheAxesFlyAlongTheViewFasterWithLeftShift) {
    struct Case {
        float vertical, horizontal;
        bool fast;
        Vector3 step;  // facing +x
    };
    // A full axis means 10 m/s, or 50 with the key: −0.5 × 50 = −25. The last case shows that a
    // diagonal isn't shortened to unit length: it gets 50 on both axes.
    const Case cases[] = {
        {1.0f, 0.0f, false, {10.0f * kDt, 0, 0}},
        {-0.5f, 0.0f, true, {-25.0f * kDt, 0, 0}},
        {0.0f, 1.0f, false, {0, 0, -10.0f * kDt}},
        {1.0f, -1.0f, true, {50.0f * kDt, 0, 50.0f * kDt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << " " << c.horizontal << " " << c.fast);
        const Vector3 before = Position();
        runtime.HoldAxis("Vertical", c.vertical);
        runtime.HoldAxis("Horizontal", c.horizontal);
        engine::Input::SetKey(engine::KeyCode::LeftShift, c.fast);
        runtime.Step();
        ExpectNear(Position() - before, c.step, 1e-4f);
    }
}

TEST_F(FreeflightCameraTest, TheRightButtonTurnsItAndThePitchStopsShortOfStraightUpOrDown) {
    struct Case {
        bool held;
        float mouseX, mouseY;
        Vector3 angles;  // local, in 0..360
    };
    // The cases build on one another. A mouse unit turns 5°: yaw 90 + 2 × 5 = 100, pitch 0 − 3 × 5
    // = −15, read as 345. With the button up nothing moves. Then −15 − 500 stops at −89.5, read as
    // 270.5, and −89.5 + 1000 stops at 89.5, while yaw goes 100 − 20 = 80.
    const Case cases[] = {
        {true, 2.0f, 3.0f, {345.0f, 100.0f, 0.0f}},
        {false, 2.0f, 3.0f, {345.0f, 100.0f, 0.0f}},
        {true, 0.0f, 100.0f, {270.5f, 100.0f, 0.0f}},
        {true, -4.0f, -200.0f, {89.5f, 80.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " " << c.mouseX << " " << c.mouseY);
        engine::Input::SetMouseButton(1, c.held);
        runtime.HoldAxis("Mouse X", c.mouseX);
        runtime.HoldAxis("Mouse Y", c.mouseY);
        runtime.Step();
        const Vector3 angles = camera->transform()->localEulerAngles();
        // Compared the short way round, so 359.999 counts as near 0.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.x, c.angles.x), 0.0f, 1e-2f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.y, c.angles.y), 0.0f, 1e-2f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.z, c.angles.z), 0.0f, 1e-2f);
    }
}

TEST_F(FreeflightCameraTest, ABodyOnTheCameraHasItsRotationFrozen) {
    GameObject* object = GameObject::Create("Body Camera");
    // The body is there before the camera component, so the camera can find it either on waking or
    // on its first frame.
    auto* body = object->AddComponent<engine::Rigidbody>();
    object->AddComponent<FreeflightCamera>();
    runtime.Step();
    EXPECT_TRUE(body->freezeRotation());
}

}  // namespace
}  // namespace game_test
