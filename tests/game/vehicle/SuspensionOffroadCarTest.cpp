/*
 * Checks how SuspensionOffroadCar moves the visible parts of a wheel, the knuckle and two steering
 * joints, from the state of the wheel colliders. The tests set steer angles or spin on the
 * colliders, run frames and read the parts' local rotations. The frame time equals the physics
 * step, so a number of frames is also a number of steps and per-step angles can be counted. The
 * last test calls OnValidate directly and runs no frame.
 */
#include "game/vehicle/truck/SuspensionOffroadCar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "tests/game/vehicle/FloatingTruck.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using game::OffroadWheel;
using game::SuspensionOffroadCar;

// Signed local turn of a part about one of its axes, degrees.
float TurnAbout(const GameObject& part, int axis) {
    // DeltaAngle from 0 takes the shorter way round, so an Euler angle of 350 reads as −10.
    return engine::Mathf::DeltaAngle(0.0f, part.transform()->localEulerAngles()[axis]);
}

// The four wheels of a floating test car, each with a knuckle carrying two steering joints; a fifth record
// with its own knuckle and joint stands in for the rear wheels that the rig leaves alone.
class SuspensionOffroadCarTest : public engine_test::HeadlessFixture {
protected:
    static constexpr int kY = 1;

    SuspensionOffroadCarTest() {
        runtime.dt = 0.02f;  // one physics step a frame
        runtime.RegisterScene("air", [] {});
        runtime.LoadScene("air");
        car = engine_test::PhysicsTestVehicle::Build({0, 50, 0});
        car.body->SetUseGravity(false);
        rig = car.root->AddComponent<SuspensionOffroadCar>();
        for (int i = 0; i < 4; ++i) rig->Wheels.push_back(MakeRecord(i));
        // This record has its own knuckle and joints but shares the collider of wheel 0, so
        // whatever is written through both lists lands on one collider and the later write stays.
        rig->ArkaWheels.push_back(MakeRecord(0));
    }

    // The joints are children of the knuckle, so their local rotation holds their spin alone, free
    // of the steering turn. The record's Wheel visual is left unset here; the test of the editor
    // step adds it.
    OffroadWheel MakeRecord(int wheel) {
        OffroadWheel record;
        const std::string name = "Wheel" + std::to_string(wheel);
        GameObject* knuckle = GameObject::Create(name + " Knuckle");
        knuckle->transform()->SetParent(car.root->transform(), false);
        GameObject* joint1 = GameObject::Create(name + " Joint1");
        joint1->transform()->SetParent(knuckle->transform(), false);
        GameObject* joint2 = GameObject::Create(name + " Joint2");
        joint2->transform()->SetParent(knuckle->transform(), false);
        record.wheelCollider = car.wheels[static_cast<std::size_t>(wheel)];
        record.Knuckle = knuckle;
        record.SteeringJoint1 = joint1;
        record.SteeringJoint2 = joint2;
        return record;
    }

    OffroadWheel& wheel(int i) { return rig->Wheels[static_cast<std::size_t>(i)]; }

    engine_test::PhysicsTestVehicle car;
    SuspensionOffroadCar* rig = nullptr;
};

TEST_F(SuspensionOffroadCarTest, EveryKnuckleFollowsTheFirstWheelsSteerAngleAtTheSteeringSpeed) {
    struct Case {
        float steeringSpeed;
        int steps;
        float angle;
    };
    // At 50 degrees per second and 0.02 s a step, a knuckle turns 1 degree a step. Thirty steps
    // would make 30 degrees but must stop at the target of 20; speed 0 never moves, and 1e6
    // arrives in one step.
    const Case cases[] = {{0.0f, 10, 0.0f}, {50.0f, 1, 1.0f}, {50.0f, 10, 10.0f}, {50.0f, 30, 20.0f}, {1e6f, 1, 20.0f}};
    for (const Case& c : cases) {
        // Straight wheels and one step at a huge speed snap the knuckles back to 0, so each case
        // starts from the same angle. The case's own speed goes in only after that step.
        car.SetSteerAngle(0.0f);
        rig->SteeringSpeed = 1e6f;
        runtime.Step();
        rig->SteeringSpeed = c.steeringSpeed;
        car.wheels[0]->steerAngle = 20.0f;
        // A different angle on the second wheel shows that it has no say: its knuckle must follow
        // wheel 0 like the others.
        car.wheels[1]->steerAngle = -5.0f;
        runtime.Step(c.steps);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(TurnAbout(*wheel(i).Knuckle, kY), c.angle, 1e-3f)
                << "speed " << c.steeringSpeed << " after " << c.steps << " steps, wheel " << i;
        EXPECT_EQ(TurnAbout(*rig->ArkaWheels[0].Knuckle, kY), 0.0f);
    }
}

TEST_F(SuspensionOffroadCarTest, SteeringJointsSpinWithTheirWheelsRpm) {
    struct Case {
        float fixedStep;
        int steps;
    };
    // At 0.02 s a step, rpm / 9.3 degrees a step; other steps keep the same rate per second.
    for (const Case& c : {Case{0.02f, 1}, Case{0.01f, 2}}) {
        // The fixed step is set before SpinWheels, which works out its torques from it. The frame
        // time changes along with it, keeping one physics step a frame, so two steps of 0.01 s
        // must turn the joints as far as one of 0.02 s.
        engine::Time::SetFixedDeltaTime(c.fixedStep);
        runtime.dt = c.fixedStep;
        for (auto& record : rig->Wheels) {
            record.SteeringJoint1->transform()->SetLocalRotation(Quaternion::identity);
            record.SteeringJoint2->transform()->SetLocalRotation(Quaternion::identity);
        }
        game_test::SpinWheels(car.wheels, {93.0f, -93.0f, 0.0f, 186.0f});
        runtime.Step(c.steps);
        const float expected[] = {10.0f, -10.0f, 0.0f, 20.0f};
        for (int i = 0; i < 4; ++i) {
            const Quaternion turned = Quaternion::AngleAxis(expected[i], Vector3::right);
            EXPECT_EQ(wheel(i).SteeringJoint1->transform()->localRotation(), turned) << "wheel " << i;
            EXPECT_EQ(wheel(i).SteeringJoint2->transform()->localRotation(), turned) << "wheel " << i;
        }
        // AngularVelocity is in degrees per physics step, not per second: 93 rpm gives 10 at 0.02
        // s and 5 at 0.01 s.
        EXPECT_NEAR(wheel(0).AngularVelocity, 10.0f * c.fixedStep / 0.02f, 1e-3f);
    }
    EXPECT_EQ(rig->ArkaWheels[0].SteeringJoint1->transform()->localRotation(), Quaternion::identity);
}

TEST_F(SuspensionOffroadCarTest, EachStepRecordsTheWheelCollidersPose) {
    runtime.Step();
    Vector3 position;
    Quaternion rotation;
    // The car hangs at rest, so the pose read after the frame is still the one recorded during it.
    car.wheels[2]->GetWorldPose(position, rotation);
    EXPECT_EQ(wheel(2).WCPosition, position);
    EXPECT_EQ(wheel(2).WCRotation, rotation);
}

TEST_F(SuspensionOffroadCarTest, WithTheOutsideKitConnectedTheJointsKeepTheirLastRate) {
    rig->QuillConnected = true;
    // Two steps at this hand-set rate make the 10 degrees expected below, although 930 rpm would
    // give 100 a step. Wheel 1 spins just as fast, but its rate was never set and its joint stays
    // put.
    wheel(0).AngularVelocity = 5.0f;
    game_test::SpinWheels(car.wheels, {930.0f, 930.0f, 930.0f, 930.0f});
    runtime.Step(2);
    EXPECT_EQ(wheel(0).SteeringJoint1->transform()->localRotation(), Quaternion::AngleAxis(10.0f, Vector3::right));
    EXPECT_EQ(wheel(1).SteeringJoint1->transform()->localRotation(), Quaternion::identity);
}

TEST_F(SuspensionOffroadCarTest, MissingPiecesAndAnEmptyWheelListAreSkipped) {
    // Wheel 1 loses its parts and wheel 2 its collider, while wheel 3 stays whole. Its 10 degrees
    // show that a gap skips one record and does not end the loop.
    wheel(1).SteeringJoint1.Reset();
    wheel(1).SteeringJoint2.Reset();
    wheel(1).Knuckle.Reset();
    wheel(2).wheelCollider.Reset();
    game_test::SpinWheels(car.wheels, {93.0f, 93.0f, 93.0f, 93.0f});
    runtime.Step();
    EXPECT_EQ(wheel(2).SteeringJoint1->transform()->localRotation(), Quaternion::identity);
    EXPECT_EQ(wheel(3).SteeringJoint1->transform()->localRotation(), Quaternion::AngleAxis(10.0f, Vector3::right));

    // The steering target comes from the first entry of Wheels. With that list empty the smoothed
    // angle must stay 0, even with a speed set and a record in ArkaWheels.
    auto* bare = GameObject::Create("Bare")->AddComponent<SuspensionOffroadCar>();
    bare->SteeringSpeed = 100.0f;
    bare->ArkaWheels.push_back(MakeRecord(0));
    runtime.Step(3);
    EXPECT_EQ(bare->smoothedSteeringAngle(), 0.0f);
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(SuspensionOffroadCarTest, TheEditorStepResizesTheWheelsAndRaisesTheCentreOnlyWhenTheirValuesChange) {
    for (auto* list : {&rig->Wheels, &rig->ArkaWheels})
        for (auto& record : *list) {
            GameObject* visual = GameObject::Create("Visual");
            visual->transform()->SetParent(record.SteeringJoint1->transform(), false);
            record.Wheel = visual;
        }
    GameObject* center = GameObject::Create("CenterMiddle");
    rig->otherElements.CenterMiddle = center;
    rig->otherElements.CenterDefPos = {0, 0.5f, 0};
    rig->WheelsRadius = 1.25f;
    rig->WheelsWidth = 0.4f;
    rig->ArkaWheelsRadius = 1.5f;
    rig->ArkaWheelsWidth = 0.5f;
    rig->CenterHeight = 0.2f;
    runtime.logs().Clear();

    rig->OnValidate();
    EXPECT_EQ(wheel(3).Wheel->transform()->localScale(), Vector3(1.25f, 1.25f, 0.4f));
    // The collider radius is the visual radius times 0.4: 1.25 gives 0.5, and 1.5 gives 0.6.
    EXPECT_FLOAT_EQ(car.wheels[3]->radius, 0.5f);
    EXPECT_EQ(rig->ArkaWheels[0].Wheel->transform()->localScale(), Vector3(1.5f, 1.5f, 0.5f));
    EXPECT_FLOAT_EQ(car.wheels[0]->radius, 0.6f);  // the rear record of wheel 0 was sized last
    // CenterHeight is added to the default height: 0.5 + 0.2 = 0.7.
    EXPECT_EQ(center->transform()->localPosition(), Vector3(0, 0.7f, 0));
    std::size_t logged = 0;
    for (const auto& entry : runtime.logs().entries())
        if (entry.level == engine::LogLevel::Info && entry.message == "expr_0E ======OffroadWheel") ++logged;
    // The line is logged once per record in Wheels; the record in ArkaWheels adds none.
    EXPECT_EQ(logged, rig->Wheels.size());

    // Scale and position are spoilt by hand while the settings stay the same. If the second call
    // applied them again, the scale would return to 1.25 and the height to 0.7.
    wheel(3).Wheel->transform()->SetLocalScale(Vector3::one);
    center->transform()->SetLocalPosition(Vector3::zero);
    runtime.logs().Clear();
    rig->OnValidate();
    EXPECT_EQ(wheel(3).Wheel->transform()->localScale(), Vector3::one);
    EXPECT_EQ(center->transform()->localPosition(), Vector3::zero);
    EXPECT_FALSE(runtime.logs().Contains("expr_0E"));
}

}  // namespace
}  // namespace game_test
