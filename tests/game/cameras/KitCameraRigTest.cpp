/*
 * Checks a set of camera modes one by one, then the rig that chooses between them. A car carries a
 * camera set with its look-at point, driver point, mirrors and view distances; when the rig gets a
 * target, it hands these on to its modes on the next frame and keeps one mode enabled at a time.
 * The rig tests with a target therefore build a car and a rig, set the target, run one frame and
 * only then read or switch modes. Input axes and the time scale are static engine state, so what a
 * test sets there has to be put back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/cameras/CamFixTo.h"
#include "game/cameras/CamFreeView.h"
#include "game/cameras/CamMouseOrbit.h"
#include "game/cameras/CamSmoothFollow.h"
#include "game/cameras/CamSmoothLookAt.h"
#include "game/cameras/CamSmoothLookAtFromPos.h"
#include "game/cameras/CameraControl.h"
#include "game/cameras/CarCameras.h"
#include "tests/game/cameras/CameraExpect.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::CameraControl;
using game::CamFixTo;
using game::CamFreeView;
using game::CamMouseOrbit;
using game::CamSmoothFollow;
using game::CamSmoothLookAt;
using game::CamSmoothLookAtFromPos;
using game::CarCameras;

using engine::GameObject;
using engine::Input;
using engine::Quaternion;
using engine::Vector3;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// A damping of 60 at 60 frames a second snaps in one frame.
constexpr float kSnap = 60.0f;

class KitCameraRigTest : public engine_test::HeadlessFixture {
protected:
    KitCameraRigTest() {
        runtime.dt = kDt;
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("empty");
    }
    ~KitCameraRigTest() override {
        for (const char* axis : {"Mouse X", "Mouse Y", "Mouse ScrollWheel"}) Input::ClearAxis(axis);
    }

    static GameObject* Child(GameObject* parent, const char* name, const Vector3& local) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->SetLocalPosition(local);
        return child;
    }

    // A car with its camera set: a look-at point 1 m up, a driver point with a free look, and three mirrors.
    CarCameras* MakeCar(const char* name, const Vector3& position) {
        GameObject* car = GameObject::Create(name);
        car->transform()->SetPosition(position);
        auto* cams = car->AddComponent<CarCameras>();
        cams->CameraLookAtPoint = Child(car, "LookAt", {0, 1, 0})->transform();
        GameObject* driver = Child(car, "Driver", {-0.4f, 1.2f, 0.3f});
        // The pitch of 5° sets the driver point's direction apart from the car's own, so a view
        // that took the car's rotation would fail.
        driver->transform()->SetLocalEulerAngles({5, 0, 0});
        driver->AddComponent<CamFreeView>();
        cams->DriverFront = driver->transform();
        cams->MirrorLeft = Child(car, "MirrorL", {-1, 1, 0.5f})->AddComponent<engine::Camera>();
        cams->MirrorRight = Child(car, "MirrorR", {1, 1, 0.5f})->AddComponent<engine::Camera>();
        cams->MirrorRear = Child(car, "MirrorB", {0, 1.5f, -1})->AddComponent<engine::Camera>();
        // Five different values, so that a test of the copied settings also notices two of them
        // swapped.
        cams->viewDistance = 7.0f;
        cams->viewHeight = 2.5f;
        cams->viewDamping = 4.0f;
        cams->viewMinDistance = 3.0f;
        cams->viewMinHeight = 5.0f;
        return cams;
    }

    engine::RawImage* MirrorWidget(const char* name) {
        auto* image = GameObject::Create(name)->AddComponent<engine::RawImage>();
        image->texture = std::make_shared<engine::RenderTexture>(64, 32);
        return image;
    }

    CameraControl* MakeRig() {
        GameObject* object = GameObject::Create("Rig");
        object->AddComponent<engine::Camera>();
        auto* rig = object->AddComponent<CameraControl>();
        object->AddComponent<CamFixTo>();
        object->AddComponent<CamSmoothFollow>();
        object->AddComponent<CamMouseOrbit>();
        object->AddComponent<CamSmoothLookAt>();
        object->AddComponent<CamFreeView>();
        object->AddComponent<CamSmoothLookAtFromPos>();
        rig->MirrorLeftTex = MirrorWidget("MirrorLeftTex");
        rig->MirrorRightTex = MirrorWidget("MirrorRightTex");
        rig->MirrorRearTex = MirrorWidget("MirrorRearTex");
        return rig;
    }

    // Collects whatever is on, not just the current mode, so comparing with a one-entry list also
    // proves that no second mode runs.
    static std::vector<int> Enabled(const CameraControl& rig) {
        std::vector<int> on;
        for (int i = 0; i < CameraControl::kModeCount; ++i)
            if (rig.mode(i) && rig.mode(i)->enabled()) on.push_back(i);
        return on;
    }

    static void ExpectLooksAt(const engine::Transform& camera, const Vector3& point) {
        // Compares unit directions, so roll goes unnoticed, and the camera must not stand on the
        // point, where there is no direction.
        ExpectNear(camera.forward(), (point - camera.position()).normalized(), 1e-4f);
    }
};

TEST_F(KitCameraRigTest, ClampAngleWrapsByWholeTurnsAndEndsForAnyInput) {
    struct Case {
        float a, min, max, expected;
    };
    // The nearer limit is found by going round the circle: 170 lies 120 past 50 but 160 short of
    // 330 and ends at 50, while 200 lies 130 short of 330 and ends at −30. With min above max,
    // 350..10 is read as 350..370, so 5 becomes 365, and 20, as 380, stops at 370. Infinity and
    // NaN have no usable remainder and yield the lower limit.
    const Case cases[] = {
        {10, -30, 50, 10},    {370, -30, 50, 10},     {-350, -30, 50, 10},
        {60, -30, 50, 50},    {170, -30, 50, 50},     {200, -30, 50, -30},  // past the band: the nearer limit
        {5, 350, 10, 365},    {-5, 350, 10, 355},     {20, 350, 10, 370},   // a band across 0
        {340, 350, 10, 350},  {1e9f, -180, 180, -80},                       // 1e9 = 2777777 turns + 280
        {kInf, -30, 50, -30}, {-kInf, -30, 50, -30},  {kNaN, -30, 50, -30},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CamFreeView::ClampAngle(c.a, c.min, c.max), c.expected, 1e-2f)
            << c.a << " in " << c.min << ".." << c.max;
        // Both modes must agree on every case, though each has its own function.
        EXPECT_NEAR(CamMouseOrbit::ClampAngle(c.a, c.min, c.max), c.expected, 1e-2f);
    }
    for (const auto& [min, max] : {std::pair{-kInf, 50.0f}, std::pair{-30.0f, -kInf}, std::pair{kNaN, 50.0f}})
        EXPECT_FLOAT_EQ(CamFreeView::ClampAngle(10, min, max), 10.0f) << "unusable limits leave the angle";
}

TEST_F(KitCameraRigTest, FixToTakesThePoseOfTheDriverPoint) {
    // The car is moved and turned, so that copying the driver point's local pose instead of its
    // world pose would miss.
    CarCameras* cams = MakeCar("Car", {3, 0, 4});
    cams->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    auto* fix = GameObject::Create("Cam")->AddComponent<CamFixTo>();
    fix->Pos = cams->DriverFront;
    runtime.Step();
    ExpectNear(fix->transform()->position(), cams->DriverFront->position(), 1e-5f);
    ExpectNear(fix->transform()->forward(), cams->DriverFront->forward(), 1e-5f);
}

TEST_F(KitCameraRigTest, SmoothFollowDampsHeadingAndHeightTowardTheTarget) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({0, 1, 0});
    auto* follow = GameObject::Create("Cam")->AddComponent<CamSmoothFollow>();
    follow->target = target->transform();
    follow->transform()->SetPositionAndRotation({0, 0, 0}, Quaternion::Euler(0, 90, 0));
    runtime.Step();
    // Yaw 90 → 90 + (0 − 90) × 3/60 = 85.5; height 0 → (1 + 5) × 2/60 = 0.2; 10 m behind along that yaw.
    const float yaw = 85.5f * engine::Mathf::Deg2Rad;
    ExpectNear(follow->transform()->position(), {-10 * std::sin(yaw), 0.2f, -10 * std::cos(yaw)}, 1e-3f);
    // The aim lies above the target by half the height setting of 5: 1 + 2.5 = 3.5 m.
    ExpectLooksAt(*follow->transform(), {0, 1 + 5 * 0.5f, 0});
}

TEST_F(KitCameraRigTest, SmoothFollowTurnsWithTheDirectionOfTravelAboveOneMetrePerSecond) {
    struct Case {
        const char* name;
        Vector3 velocity;
        bool followVelocity;
        float heading;
    };
    // Above 1 m/s the direction of movement decides: +x gives 90 and −z gives 180. At 0.9 m/s, or
    // with the option off, the heading stays at the target's own 0.
    const Case cases[] = {
        {"sliding sideways to the right", {10, 0, 0}, true, 90},
        {"reversing swings round to face the front", {0, 0, -5}, true, 180},
        {"creeping keeps the heading", {0.9f, 0, 0}, true, 0},
        {"without velocity following the nose decides", {10, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        GameObject* target = GameObject::Create("Target");
        auto* follow = GameObject::Create("Cam")->AddComponent<CamSmoothFollow>();
        follow->target = target->transform();
        follow->followVelocity = c.followVelocity;
        // Five seconds let the damping settle: at 3/60 a frame, 0.95 to the power 300 leaves next
        // to nothing of a 90° turn.
        for (int i = 0; i < 300; ++i) {
            // The target has no body, so its velocity can only be read from the change of
            // position: 10/60 m in 1/60 s is 10 m/s. It has to move before the frame runs.
            target->transform()->SetPosition(target->transform()->position() + c.velocity * kDt);
            runtime.Step();
        }
        EXPECT_NEAR(engine::Mathf::DeltaAngle(follow->wantedAngle(), c.heading), 0.0f, 1.0f) << c.name;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(follow->transform()->eulerAngles().y, c.heading), 0.0f, 2.0f) << c.name;
        // Both go at once, so that an earlier follower doesn't run on beside the next case.
        GameObject::DestroyImmediate(target);
        GameObject::DestroyImmediate(follow->gameObject());
    }
}

// With the game paused a frame's delta time is 0: the velocity must not be divided by it.
TEST_F(KitCameraRigTest, APausedFrameLeavesEveryModeFinite) {
    CarCameras* cams = MakeCar("Car", {0, 0, 0});
    CameraControl* rig = MakeRig();
    rig->Target = cams->transform();
    // The last mode aims at a second car, so it needs one to be put through its work here.
    rig->Target2 = MakeCar("Other", {5, 0, 5})->transform();
    runtime.Step();
    engine::Time::SetTimeScale(0.0f);
    for (int mode = 0; mode < CameraControl::kModeCount; ++mode) {
        rig->SwitchTo(mode);
        // A second frame shows what the first zero-length one left behind: 0/0 gives NaN, and a
        // damped position never recovers from it.
        runtime.Step(2);
        const Vector3 p = rig->transform()->position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "mode " << mode;
    }
    // Reached even when a mode fails, because EXPECT, unlike ASSERT, does not leave the test.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(KitCameraRigTest, OrbitFollowsTheMouseWithinItsPitchAndDistanceLimits) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({1, 2, 3});
    auto* orbit = GameObject::Create("Cam")->AddComponent<CamMouseOrbit>();
    orbit->target = target->transform();
    orbit->distance = 10;
    orbit->xSpeed = 2;
    orbit->ySpeed = 3;
    orbit->distSpeed = 4;
    orbit->yMinLimit = 5;
    orbit->yMaxLimit = 60;
    orbit->distMinLimit = 3;
    orbit->distMaxLimit = 12;
    orbit->orbitDamping = orbit->distDamping = kSnap;
    Input::SetAxis("Mouse X", 10);
    Input::SetAxis("Mouse Y", -5);
    Input::SetAxis("Mouse ScrollWheel", -1);
    runtime.Step();
    // x = 0 + 10 × 2; y = 0 + 5 × 3 = 15 (within 5 … 60); distance = 10 + 4 = 14, held at 12.
    EXPECT_FLOAT_EQ(orbit->orbitX(), 20.0f);
    EXPECT_FLOAT_EQ(orbit->orbitY(), 15.0f);
    EXPECT_FLOAT_EQ(orbit->distance, 12.0f);
    ExpectNear(orbit->transform()->position(), Quaternion::Euler(15, 20, 0) * Vector3{0, 0, -12} + Vector3{1, 2, 3},
               1e-3f);
    // Mouse X still holds 10 in these frames, so yaw runs on; only the pitch is checked.
    Input::SetAxis("Mouse Y", -10);
    runtime.Step(2);  // 15 + 30 = 45, then 75: held at the limit
    EXPECT_FLOAT_EQ(orbit->orbitY(), 60.0f);
}

TEST_F(KitCameraRigTest, LookAtTurnsInPlaceAndZoomsWithTheWheel) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({10, 0, 0});
    GameObject* camera = GameObject::Create("Cam");
    camera->transform()->SetPosition({0, 0, -10});
    // The lens comes before the mode, which has to find it and note its 60° as the value to
    // restore.
    auto* lens = camera->AddComponent<engine::Camera>();
    auto* look = camera->AddComponent<CamSmoothLookAt>();
    look->target = target->transform();
    look->damping = look->fovDamping = look->moveDamping = kSnap;
    Input::SetAxis("Mouse ScrollWheel", 1);
    runtime.Step();
    ExpectNear(camera->transform()->position(), {0, 0, -10}, 1e-5f);
    ExpectLooksAt(*camera->transform(), {10, 0, 0});
    EXPECT_FLOAT_EQ(lens->fieldOfView, 40.0f) << "60 − 1 × 20";
    // The wheel is still held at 1: 40 goes to 20, then 0 is stopped at 10 and stays there.
    runtime.Step(3);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 10.0f) << "held at minFov";
    look->SetEnabled(false);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 60.0f) << "leaving the mode restores the start value";
}

TEST_F(KitCameraRigTest, FreeViewTurnsTowardTheMouseWithinItsLimits) {
    GameObject* camera = GameObject::Create("Cam");
    auto* free = camera->AddComponent<CamFreeView>();
    free->dampingH = free->dampingV = kSnap;
    Input::SetAxis("Mouse X", 4);
    Input::SetAxis("Mouse Y", -20);
    runtime.Step();
    // Yaw 4 × 5 = 20; pitch 0 + 20 × 5 = 100, held at maxV 50.
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 20.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->localEulerAngles().x, 50.0f, 1e-3f);
    Input::ClearAxis("Mouse X");
    Input::ClearAxis("Mouse Y");
    // With the mouse at rest the given angles are what the next frame shows. The pitch of −10
    // reads back as 350, and the roll of 7 is kept too.
    free->SetLocalEulerAngles({-10, 30, 7});
    runtime.Step();
    const Vector3 angles = camera->transform()->localEulerAngles();
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.x, 350.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 7.0f, 1e-3f);
}

TEST_F(KitCameraRigTest, LookAtFromPositionHoldsBehindOneCarAndAimsAtTheOther) {
    GameObject* pos = GameObject::Create("Pos");
    pos->transform()->SetPosition({0, 2, 0});
    GameObject* target = GameObject::Create("Target2");
    target->transform()->SetPosition({0, 0, 20});
    GameObject* camera = GameObject::Create("Cam");
    camera->transform()->SetPosition({0, 4, -10});
    auto* from = camera->AddComponent<CamSmoothLookAtFromPos>();
    from->pos = pos->transform();
    from->target = target->transform();
    from->damping = kSnap;
    runtime.Step();
    // The direction is taken from the old camera position, not the new one. It points from (0, 4,
    // −10) to (0, 0, 20), about (0, −0.132, 0.991). The camera is then set 2 m above the followed
    // point and 10 m back along that direction: (0, 5.32, −9.91). Swapping the two steps would
    // give another direction.
    const Vector3 forward = (Vector3{0, 0, 20} - Vector3{0, 4, -10}).normalized();
    ExpectNear(camera->transform()->forward(), forward, 1e-4f);
    ExpectNear(camera->transform()->position(), Vector3{0, 2, 0} + Vector3{0, 2, 0} - forward * 10.0f, 1e-3f);
}

TEST_F(KitCameraRigTest, TheRigPointsEveryModeAtTheTargetsCameraSet) {
    CarCameras* cams = MakeCar("Car", {0, 0, 0});
    CarCameras* other = MakeCar("Other", {8, 0, 8});
    CameraControl* rig = MakeRig();
    rig->DefaultCamera = 1;
    rig->Target = cams->transform();
    rig->Target2 = other->transform();
    runtime.Step();
    auto* follow = rig->GetComponent<CamSmoothFollow>();
    EXPECT_EQ(rig->GetComponent<CamFixTo>()->Pos.get(), cams->DriverFront.get());
    EXPECT_EQ(follow->target.get(), cams->CameraLookAtPoint.get());
    EXPECT_FLOAT_EQ(follow->distance, 7.0f);
    EXPECT_FLOAT_EQ(follow->height, 2.5f);
    EXPECT_FLOAT_EQ(follow->rotationDamping, 4.0f);
    auto* orbit = rig->GetComponent<CamMouseOrbit>();
    EXPECT_EQ(orbit->target.get(), cams->CameraLookAtPoint.get());
    EXPECT_FLOAT_EQ(orbit->distMinLimit, 3.0f);
    EXPECT_FLOAT_EQ(orbit->yMinLimit, 5.0f);
    EXPECT_EQ(rig->GetComponent<CamSmoothLookAt>()->target.get(), cams->CameraLookAtPoint.get());
    auto* from = rig->GetComponent<CamSmoothLookAtFromPos>();
    // The camera holds to its own car and looks at the other one, so swapped points would fail
    // here.
    EXPECT_EQ(from->pos.get(), cams->CameraLookAtPoint.get());
    EXPECT_EQ(from->target.get(), other->CameraLookAtPoint.get());
    // Derived from the same view settings: the distance 7 turned negative to lie behind, and half
    // the height of 2.5.
    EXPECT_FLOAT_EQ(from->positionZ, -7.0f);
    EXPECT_FLOAT_EQ(from->positionY, 1.25f);
    EXPECT_EQ(Enabled(*rig), std::vector<int>{1});
}

TEST_F(KitCameraRigTest, NextCyclesTheModesAndSkipsTheLastWithoutASecondCar) {
    CameraControl* rig = MakeRig();
    rig->Target = MakeCar("Car", {0, 0, 0})->transform();
    runtime.Step();
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        rig->Next();
        seen.push_back(rig->currentCamera());
        // Checked without a frame in between: the switch takes effect within the call.
        EXPECT_EQ(Enabled(*rig), std::vector<int>{rig->currentCamera()});
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0, 1}));
    // No frame runs after this assignment, so Next has to look at Target2 when called. Mode 5 then
    // joins the round between 4 and 0.
    rig->Target2 = MakeCar("Other", {5, 0, 5})->transform();
    seen.clear();
    for (int i = 0; i < 6; ++i) {
        rig->Next();
        seen.push_back(rig->currentCamera());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 0, 1}));
}

// The chase view, chosen again, aims behind the car's nose: what it learned of an earlier slide is forgotten.
TEST_F(KitCameraRigTest, ChoosingTheChaseViewDirectlyRestartsItBehindTheCar) {
    CameraControl* rig = MakeRig();
    CarCameras* car = MakeCar("Car", {0, 0, 0});
    rig->Target = car->transform();
    runtime.Step();
    auto* follow = rig->GetComponent<CamSmoothFollow>();
    // Mode 1 is in the list too: choosing the chase view while it runs must restart it as well.
    for (int from : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(from);
        rig->SwitchTo(1);
        // Sliding sideways to the right for a second turns the chase view's heading to 90.
        for (int i = 0; i < 60; ++i) {
            car->transform()->SetPosition(car->transform()->position() + Vector3{10, 0, 0} * kDt);
            runtime.Step();
        }
        // If the slide had not been learned, the check at the end would pass without proving
        // anything.
        ASSERT_NEAR(engine::Mathf::DeltaAngle(follow->wantedAngle(), 90.0f), 0.0f, 20.0f);
        rig->SwitchTo(from);
        runtime.Step();
        rig->SwitchTo(1);
        runtime.Step();
        // The car stands still facing +z, so its nose means 0. The tolerance of 0.001° leaves no
        // room for a heading that is still easing back from 90.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(follow->wantedAngle(), 0.0f), 0.0f, 1e-3f);
    }
}

TEST_F(KitCameraRigTest, SwitchToIgnoresUnknownModesAndRepeatingTheDriverViewRecentresTheLook) {
    CarCameras* cams = MakeCar("Car", {0, 0, 0});
    CameraControl* rig = MakeRig();
    rig->Target = cams->transform();
    runtime.Step();
    // An index wrapped round would give 0, 1 or 5, and one cut to the range 0 or 5; none of them
    // is 3, so either would show.
    rig->SwitchTo(3);
    for (int bad : {6, 7, -1}) {
        rig->SwitchTo(bad);
        EXPECT_EQ(rig->currentCamera(), 3) << bad;
    }
    rig->SwitchTo(0);
    // This free look sits on the car's driver point, not on the rig, and the rig turns it on and
    // off with the driver view.
    auto* driverLook = cams->DriverFront->GetComponent<CamFreeView>();
    EXPECT_TRUE(driverLook->enabled());
    driverLook->SetLocalEulerAngles({20, 60, 0});
    // Choosing the current mode again is not ignored: it sends the look back from (20, 60) to the
    // car's driver view angles, before any frame runs.
    rig->SwitchTo(0);
    EXPECT_FLOAT_EQ(driverLook->wantedYaw(), cams->getDriverViewAngles().y);
    EXPECT_FLOAT_EQ(driverLook->wantedPitch(), cams->getDriverViewAngles().x);
    rig->SwitchTo(2);
    EXPECT_FALSE(driverLook->enabled()) << "the driver's free look runs only in the driver view";
}

TEST_F(KitCameraRigTest, ATargetChangeInTheLastModeWithoutASecondCarFallsBackToTheDefault) {
    CameraControl* rig = MakeRig();
    rig->DefaultCamera = 2;
    rig->Target = MakeCar("Car", {0, 0, 0})->transform();
    rig->Target2 = MakeCar("Other", {5, 0, 5})->transform();
    runtime.Step();
    rig->SwitchTo(5);
    // Both changes fall between two frames, so the rig meets the new car with mode 5 running and
    // no second car left.
    rig->Target2 = nullptr;
    rig->Target = MakeCar("Third", {-5, 0, 0})->transform();
    runtime.Step();
    EXPECT_EQ(rig->currentCamera(), 2);
}

TEST_F(KitCameraRigTest, MirrorsShowOnlyInTheDriverViewWhileSwitchedOn) {
    CarCameras* cams = MakeCar("Car", {0, 0, 0});
    CameraControl* rig = MakeRig();
    rig->DefaultCamera = 1;
    rig->showMirrors = true;
    rig->Target = cams->transform();
    runtime.Step();
    const auto shown = [&] {
        return rig->MirrorLeftTex->enabled() && rig->MirrorRightTex->enabled() && rig->MirrorRearTex->enabled() &&
               cams->MirrorLeft->enabled() && cams->MirrorRight->enabled() && cams->MirrorRear->enabled();
    };
    // Not simply the opposite of shown: if only some of the six are on, both fail.
    const auto hidden = [&] {
        return !rig->MirrorLeftTex->enabled() && !rig->MirrorRightTex->enabled() && !rig->MirrorRearTex->enabled() &&
               !cams->MirrorLeft->enabled() && !cams->MirrorRight->enabled() && !cams->MirrorRear->enabled();
    };
    EXPECT_TRUE(hidden()) << "chase view";
    // Switching modes updates the mirrors within the call, while a change of the flag below waits
    // for the next frame.
    rig->SwitchTo(0);
    EXPECT_TRUE(shown());
    EXPECT_EQ(cams->MirrorLeft->targetTexture, rig->MirrorLeftTex->texture) << "each mirror draws into its widget";
    EXPECT_GT(cams->MirrorRear->pendingRenderRequests(), 0) << "cleared once";
    // A mask of −1 has all bits set, so the mirror draws every layer again after the one-off
    // clear.
    EXPECT_EQ(cams->MirrorRear->cullingMask, -1) << "the clear's settings are put back";
    rig->showMirrors = false;
    EXPECT_TRUE(shown()) << "until the next frame";
    runtime.Step();
    EXPECT_TRUE(hidden());
    rig->showMirrors = true;
    runtime.Step();
    EXPECT_TRUE(shown());
    // A car without a rear mirror hides that widget.
    CarCameras* bus = MakeCar("Bus", {9, 0, 0});
    GameObject::DestroyImmediate(bus->MirrorRear->gameObject());
    rig->Target = bus->transform();
    runtime.Step();
    EXPECT_FALSE(rig->MirrorRearTex->enabled());
    EXPECT_TRUE(rig->MirrorLeftTex->enabled());
    EXPECT_FALSE(cams->MirrorLeft->enabled()) << "the car left behind has its mirrors off";
}

TEST_F(KitCameraRigTest, ToggleMapFlipsTheMapCameraAndImageEffectsFollowTheirFlag) {
    CameraControl* rig = MakeRig();
    GameObject* map = GameObject::Create("Map");
    rig->MapCamera = map->AddComponent<engine::Camera>();
    // The map camera has a follower of its own, which the rig aims at the same look-at point as
    // the chase view.
    auto* mapFollow = map->AddComponent<CamSmoothFollow>();
    auto* effect = GameObject::Create("Effect")->AddComponent<engine::Camera>();
    rig->ImageEffects.push_back(effect);
    rig->enableImageEffects = false;
    CarCameras* cams = MakeCar("Car", {0, 0, 0});
    rig->Target = cams->transform();
    runtime.Step();
    EXPECT_EQ(mapFollow->target.get(), cams->CameraLookAtPoint.get());
    EXPECT_FALSE(effect->enabled());
    // The map switches within the call; the effects flag is applied on the next frame.
    rig->ToggleMap();
    EXPECT_FALSE(rig->MapCamera->enabled());
    rig->ToggleMap();
    EXPECT_TRUE(rig->MapCamera->enabled());
    rig->enableImageEffects = true;
    runtime.Step();
    EXPECT_TRUE(effect->enabled());
    // A rig with neither map camera nor target: getting through the call and a frame without a
    // crash is the whole test.
    CameraControl* bare = MakeRig();
    bare->ToggleMap();
    runtime.Step();
    SUCCEED() << "no map camera: nothing to toggle";
}

}  // namespace
}  // namespace game_test
