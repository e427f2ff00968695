/*
 * Drives kit trucks through a headless runtime and checks what CarVisuals derives from them: wheel
 * pivots and spin, the steering wheel, skid marks, and impact and drag data from contacts. Tests
 * spawn a truck first, since that loads the ground and fills the shared car and visuals pointers,
 * then set inputs or hand-built collisions, step the runtime and read the results. Collisions go
 * straight to ProcessContacts, so their point, normal and speed do not depend on a real crash.
 */
#include "game/vehicle/kit/CarVisuals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/kit/KitPaths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/kit/CarWheel.h"
#include "game/vehicle/kit/Skidmarks.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"

namespace game_test {
namespace {

using game::CarVisuals;

class CarVisualsTest : public KitCarFixture {
protected:
    // Fills car and visuals, which Contact and the tests read, so it has to run first, and again
    // after each restart to point at the new truck.
    CarVisuals* SpawnVisuals(int index, const Vector3& at = {0, 0, kStraightStart}) {
        car = Spawn(index, at);
        visuals = car->GetComponent<CarVisuals>();
        return visuals;
    }

    // The difference is wrapped because equal directions can have different Euler angles: 359° and
    // 1° count as 2° apart, and -260° equals 100°.
    static float AngleDiff(float a, float b) { return std::abs(engine::Mathf::DeltaAngle(a, b)); }

    // A contact of the car's chassis box with a wall, as the physics reports it.
    engine::Collision Contact(const Vector3& localPoint, const Vector3& normal, const Vector3& relativeVelocity) {
        engine::Collision collision;
        engine::ContactPoint point;
        point.point = car->transform()->TransformPoint(localPoint);
        point.normal = normal;
        point.thisCollider = car->transform()->Find("Chassis")->gameObject()->GetComponent<engine::BoxCollider>();
        collision.contacts.push_back(point);
        collision.relativeVelocity = relativeVelocity;
        return collision;
    }

    game::CarControl* car = nullptr;
    CarVisuals* visuals = nullptr;
};

TEST_F(CarVisualsTest, PivotsSitOnTheGroundUnderEachWheelByRayOrByContact) {
    for (bool contact : {false, true}) {
        SCOPED_TRACE(contact ? "contact" : "ray");
        runtime.Restart();
        // Spawn loads the ground only while this is false, so the truck of the second round would
        // otherwise get no newly loaded scene.
        sceneLoaded = false;
        SpawnVisuals(0);
        visuals->disableRaycast = contact;
        runtime.StepSeconds(1.0f);
        for (engine::Transform* pivot :
             {visuals->PivotFL.get(), visuals->PivotFR.get(), visuals->PivotRL.get(), visuals->PivotRR.get()}) {
            SCOPED_TRACE(pivot->gameObject()->name);
            const float radius = car->WheelFL->getWheelCollider()->radius;
            // The ground lies at y = 0, so the height is the wheel radius less the grounded bias,
            // whichever way the ground was found.
            EXPECT_NEAR(pivot->position().y, radius - visuals->wheelGroundedBias, 0.01f);
        }
        EXPECT_NEAR(visuals->PivotFL->position().x, car->WheelFL->transform()->position().x, 1e-3f);
    }
}

TEST_F(CarVisualsTest, WheelsSpinWithTheRoadAndFrontPivotsTurnWithTheSteering) {
    SpawnVisuals(3);
    ASSERT_TRUE(visuals->m_WheelML && visuals->MeshML) << "the six-wheeler's middle wheels";
    const Vector3 middlePivot = visuals->PivotML->localPosition();
    const float radius = car->WheelFL->getWheelCollider()->radius;
    DriveUntil([&] { HoldSpeed(*car, 10.0f); }, [&] { return false; }, 8.0f);
    const float speed = ForwardSpeed(*car);
    ASSERT_GT(speed, 8.0f);
    // Rolling without slip means spin = speed / radius in rad/s, for example 20 at 10 m/s on a 0.5
    // m wheel; the 10 % margin leaves room for tyre slip.
    for (float spin : {visuals->spinRateFL, visuals->spinRateFR, visuals->spinRateRL, visuals->spinRateRR})
        EXPECT_NEAR(spin, speed / radius, 0.1f * speed / radius);
    EXPECT_GT(visuals->m_wheelData[4].angularVelocity, 0.9f * speed / radius) << "the middle wheels spin";
    EXPECT_EQ(visuals->PivotML->localPosition(), middlePivot) << "but are not placed";

    // One frame's turn of a wheel mesh about its axle, degrees.
    const engine::Quaternion before = visuals->MeshRL->localRotation();
    // Only one step, because the angle between two rotations cannot exceed 180°: the check needs
    // less than half a turn per frame, about 157 rad/s at 0.02 s.
    runtime.Step();
    const float turned = engine::Quaternion::Angle(before, visuals->MeshRL->localRotation());
    EXPECT_NEAR(turned, visuals->spinRateRL * engine::Mathf::Rad2Deg * kStep, 0.5f);

    // Steering right: the front pivots take the wheels' steer angles, the steering wheel turns 520° at full lock.
    car->steerInput = 1.0f;
    runtime.Step(3);
    const float left = car->getSteerL(), right = car->getSteerR();
    ASSERT_GT(right, 1.0f);
    EXPECT_LT(AngleDiff(visuals->PivotFL->localEulerAngles().y, car->WheelFL->transform()->localEulerAngles().y + left),
              0.01f);
    EXPECT_LT(AngleDiff(visuals->PivotFR->localEulerAngles().y, right), 0.01f);
    // The steering wheel turns in proportion to the right wheel's angle, with the opposite sign:
    // half of steerMax gives -260° when steeringWheelMax is 520.
    const float wheelZ = -(right * static_cast<float>(visuals->steeringWheelMax)) / car->steerMax;
    EXPECT_LT(AngleDiff(visuals->SteeringWheel->localEulerAngles().z, wheelZ), 0.01f);
}

TEST_F(CarVisualsTest, HardBrakingLaysMarksOnHardGroundAndSoftGroundGivesNegativeSkidValues) {
    struct Case {
        const char* name;
        const char* scene;
        bool marks;
    };
    for (const Case& c : {Case{"asphalt", "asphalt", true}, Case{"terrain", "terrain", false}}) {
        SCOPED_TRACE(c.name);
        runtime.Restart();
        sceneLoaded = false;
        groundScene = c.scene;
        // The terrain reaches only 500 m from the origin, so the asphalt start at z = -3800 would
        // lie off it.
        SpawnVisuals(0, std::string(c.scene) == "asphalt" ? Vector3{0, 0, kStraightStart} : Vector3::zero);
        auto* marks = engine::GameObject::FindObjectOfType<game::Skidmarks>();
        ASSERT_NE(marks, nullptr);
        DriveUntil([&] { HoldSpeed(*car, 15.0f); }, [&] { return ForwardSpeed(*car) > 14.0f; }, 15.0f);
        // Starts positive, so on asphalt a single negative sample fails the check, and on terrain
        // the value must really be seen to drop.
        float lowestSkid = 1.0f;
        DriveUntil(
            [&] {
                car->motorInput = 0.0f;
                car->brakeInput = 1.0f;
                car->handbrakeInput = 1.0f;
                lowestSkid = std::min(lowestSkid, visuals->skidValueRL);
            },
            [&] { return ForwardSpeed(*car) < 0.5f; }, 10.0f);
        if (c.marks) {
            EXPECT_GT(marks->numMarks, 5);
            EXPECT_GE(lowestSkid, 0.0f);
        } else {
            EXPECT_EQ(marks->numMarks, 0);
            EXPECT_LT(lowestSkid, -1.0f) << "minus the rolling speed";
        }
    }
}

TEST_F(CarVisualsTest, ImpactsArePublishedAtMostOncePerIntervalAsMeanPointAndSummedVelocity) {
    SpawnVisuals(0);
    runtime.Step(5);
    // Two collisions before one publication: mean point, summed velocity, in the car's frame.
    visuals->m_lastImpactTime = engine::Time::time() + 10.0f;
    visuals->ProcessContacts(Contact({0, 1, 2}, Vector3::back, {0, 0, -5}), true);
    visuals->ProcessContacts(Contact({0, 1, 3}, Vector3::back, {0, 0, -3}), true);
    visuals->m_lastImpactTime = -10.0f;
    runtime.Step();
    // Depths 2 and 3 average to 2.5, while the speeds -5 and -3 add up to -8.
    EXPECT_EQ(visuals->localImpactPosition, Vector3(0, 1, 2.5f));
    EXPECT_EQ(visuals->localImpactVelocity, Vector3(0, 0, -8));
    runtime.Step();
    EXPECT_EQ(visuals->localImpactVelocity, Vector3::zero) << "published for one frame";

    // A fast first contact every frame for 4 s: publications 0.12 … 0.28 s apart.
    std::vector<float> times;
    for (int frame = 0; frame < 200; ++frame) {
        visuals->ProcessContacts(Contact({0, 1, 2}, Vector3::back, {0, 0, -5}), true);
        runtime.Step();
        if (visuals->localImpactVelocity != Vector3::zero) times.push_back(engine::Time::time());
    }
    // Gaps of at most 0.28 s plus one step fit about 13 times into 4 s, so more than ten
    // publications must appear.
    ASSERT_GT(times.size(), 10u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.12f - 1e-3f);
        // Publication can only happen on a frame, so the upper bound gets one extra step; the
        // lower bound needs only rounding room.
        EXPECT_LE(times[i] - times[i - 1], 0.28f + kStep + 1e-3f);
    }
}

TEST_F(CarVisualsTest, ContactsSortIntoImpactsDragsAndNothingByTheirSpeedAlongTheNormal) {
    SpawnVisuals(0);
    runtime.Step(5);
    engine::Rigidbody& body = Body(*car);
    struct Case {
        const char* name;
        float along;  // the car's velocity along −normal, m/s
        bool first;
        int impacts;
        bool drag;
    };
    // The threshold is 0.6 m/s: above it a contact is an impact, from there down to but not
    // including -0.6 a drag, and at -0.6 nothing. A first contact can be an impact by its overall
    // speed, here 3 m/s of pure sliding.
    const Case cases[] = {
        {"into the wall", 2.0f, false, 1, false},
        {"exactly the threshold is a drag", 0.6f, false, 0, true},
        {"sliding", 0.0f, false, 0, true},
        {"exactly the threshold away is ignored", -0.6f, false, 0, false},
        {"a fast first contact that slides", 0.0f, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        visuals->m_sumImpactCount = 0;
        visuals->localDragVelocity = Vector3::zero;
        // A wall on the car's right; the car slides along it at 3 m/s.
        const Vector3 normal = -car->transform()->right();
        // The contact point lies off the car's origin, where any spin would add to its speed and
        // blur the exact 0.6 cases.
        body.SetAngularVelocity(Vector3::zero);
        body.SetVelocity(car->transform()->right() * c.along + car->transform()->forward() * 3.0f);
        visuals->ProcessContacts(Contact({0.5f, 0.6f, 0}, normal, -body.velocity()), c.first);
        EXPECT_EQ(visuals->m_sumImpactCount, c.impacts);
        EXPECT_EQ(visuals->localDragVelocity != Vector3::zero, c.drag);
    }
    // A wheel collider's contact is neither.
    engine::Collision wheel = Contact({0, 0, 0}, Vector3::up, {0, 0, -9});
    // At 9 m/s this first contact would be fast enough for an impact; the wheel collider on the
    // other side is what rules it out.
    wheel.contacts[0].otherCollider = car->WheelFL->getWheelCollider();
    visuals->m_sumImpactCount = 0;
    visuals->ProcessContacts(wheel, true);
    EXPECT_EQ(visuals->m_sumImpactCount, 0);
}

TEST_F(CarVisualsTest, DragDataIsSmoothedInTheCarsFrameAndDecays) {
    SpawnVisuals(0, {0, 0, kStraightStart});
    // Turning the car 90° makes world x its local z, so a result left in world axes would show up
    // in the wrong component.
    car->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    runtime.Step(2);
    engine::Rigidbody& body = Body(*car);
    body.SetAngularVelocity(Vector3::zero);
    body.SetVelocity({4, 0, 0});  // world +x is the car's forward
    visuals->localDragVelocity = visuals->localDragPosition = Vector3::zero;
    visuals->ProcessContacts(Contact({0, 0.2f, 1}, Vector3::up, Vector3::zero), false);
    const float dt = engine::Time::deltaTime();
    // One call moves the value 20 × dt of the way to its target: 4 × 0.02 × 20 = 1.6 m/s. The
    // position follows at half that rate, 1 × 0.02 × 10 = 0.2 m.
    EXPECT_NEAR(visuals->localDragVelocity.z, 4.0f * dt * 20.0f, 0.05f);
    EXPECT_NEAR(visuals->localDragVelocity.x, 0.0f, 0.05f);
    EXPECT_NEAR(visuals->localDragPosition.z, 1.0f * dt * 10.0f, 0.01f);
    const float before = visuals->localDragVelocity.magnitude();
    // Without a drag the value shrinks by 10 × dt, a fifth at 0.02 s, so 1.6 m/s becomes 1.28.
    visuals->ProcessDrags(Vector3::zero, Vector3::zero, false);
    EXPECT_NEAR(visuals->localDragVelocity.magnitude(), before * (1.0f - dt * 10.0f), 1e-4f);
}

TEST_F(CarVisualsTest, WithoutSkidmarksOrMiddleWheelCurvesTheCarDrivesWithOneWarningEach) {
    // This scene leaves out BuildSkidmarks, which both fixture grounds call, so the truck finds no
    // marks object.
    runtime.RegisterScene("bare", [] { engine_test::PhysicsScene::Ground({0, -0.5f, 0}, {200, 1, 200}); });
    groundScene = "bare";
    SpawnVisuals(3, Vector3::zero);
    visuals->m_WheelML->ForwardWheelFriction = nullptr;
    DriveUntil([&] { HoldSpeed(*car, 8.0f); }, [&] { return false; }, 3.0f);
    EXPECT_GT(ForwardSpeed(*car), 5.0f);
    std::size_t skid = 0, middle = 0;
    for (const engine::LogEntry& entry : runtime.logs().entries()) {
        skid += entry.message.find("no Skidmarks") != std::string::npos ? 1 : 0;
        middle += entry.message.find("middle wheels") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(skid, 1u);
    EXPECT_EQ(middle, 1u);
}

TEST_F(CarVisualsTest, WithoutALevelAroundItARigidObjectHitIsOnlyLoggedAndNothingPausesTheWheels) {
    SpawnVisuals(0);
    engine::Collision hit = Contact(Vector3::zero, Vector3::up, Vector3::zero);
    hit.gameObject = engine::GameObject::Create("wall");
    hit.gameObject->tag = CarVisuals::kRigidObjectTag;
    visuals->OnCollisionEnter(hit);
    EXPECT_TRUE(visuals->IsCollisionRigidObj);
    EXPECT_TRUE(runtime.logs().Contains("no crash detector with a HUD"));

    // A level that reports no end of the run gets the same warning; one that pauses holds the wheels still.
    runtime.logs().Clear();
    visuals->IsCollisionRigidObj = false;
    visuals->rigidObjectCrash = [] { return false; };
    visuals->OnCollisionEnter(hit);
    EXPECT_TRUE(runtime.logs().Contains("no crash detector with a HUD"));
    bool paused = true;
    // The callback captures paused by reference, so flipping the local variable below releases the
    // wheels without installing a new callback.
    visuals->visualsPaused = [&] { return paused; };
    const engine::Quaternion wheel = visuals->MeshFL->localRotation();
    DriveUntil([&] { HoldSpeed(*car, 6.0f); }, [&] { return false; }, 1.0f);
    EXPECT_EQ(visuals->MeshFL->localRotation(), wheel);
    paused = false;
    runtime.Step(5);
    EXPECT_NE(visuals->MeshFL->localRotation(), wheel);
}

}  // namespace
}  // namespace game_test
