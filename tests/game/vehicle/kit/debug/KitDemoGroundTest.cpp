/*
 * Plays the demo scene through key taps and physics steps and checks where trucks and cargo end
 * up. One test runs the recorded slide for several trucks and starting places, one throws the
 * payload off its truck, and one sends a truck at each side of the ground. Each run loads the
 * scene first and only then takes references into it. TruckContacts is attached to the truck under
 * test, so collisions gather while the frames run and are read at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/game/vehicle/kit/debug/KitDemoFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;
namespace paths = content::kitdemo_paths;

// Names every other truck the truck it sits on touches.
class TruckContacts : public engine::Behaviour {
public:
    // Gains an entry for every enter and stay callback, so one lasting contact repeats the same
    // name.
    std::vector<std::string> touched;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override { Note(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { Note(collision); }

private:
    void Note(const engine::Collision& collision) {
        const GameObject* other = collision.gameObject.get();
        // Contact with the ground or other scenery is dropped here, since only objects carrying a
        // CarControl count as trucks.
        if (other && other != gameObject() && other->GetComponent<game::CarControl>()) touched.push_back(other->name);
    }
};

class KitDemoGroundTest : public KitDemoFixture {};

TEST_F(KitDemoGroundTest, TheSlideTestRunsClearOfTheOtherTrucks) {
    struct Case {
        const char* name;
        int car;
        bool fromStartPoint;
    };
    const Case cases[] = {
        {"the first truck where it stands", 0, false},
        {"the payload truck where it stands", paths::kPayloadCar, false},
        {"the six-wheeler where it stands", paths::kSixWheelCar, false},
        {"the last truck where it stands", paths::kCarCount - 1, false},
        {"the first truck from the start point", 0, true},
        {"the last truck from the start point", paths::kCarCount - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadDemo();
        // One PageDown per index: index 3 takes three taps, index 0 none, which relies on the
        // scene starting with truck 0 selected.
        for (int i = 0; i < c.car; ++i) runtime.Tap(KeyCode::PageDown);
        game::CarControl& car = Car(c.car);
        // Attached before the truck settles, so a touch while settling or at the start point
        // counts too.
        auto* contacts = car.gameObject()->AddComponent<TruckContacts>();
        runtime.Step(25);
        if (c.fromStartPoint) {
            runtime.Tap(KeyCode::Alpha8);
            runtime.Step(25);
        }
        // Taken after the optional move to the start point, so that jump does not count towards
        // the slide's length.
        const Vector3 from = car.transform()->position();
        runtime.Tap(KeyCode::Alpha9);
        // Waits at most 600 steps, 12 s of game time. A recording that never began would also end
        // the wait at once; the distance and slip checks below then catch it.
        ASSERT_TRUE(runtime.StepUntil([&] { return !Harness()->m_bRecording; }, 600));
        runtime.Step(50);
        // The message is evaluated only on failure, so front() is never called on an empty list.
        EXPECT_TRUE(contacts->touched.empty()) << "hit " << contacts->touched.front();
        EXPECT_GT((car.transform()->position() - from).magnitude(), 10.0f) << "a real slide";
        EXPECT_GT(Harness()->m_slip10Value, 0.0f) << "recorded through slip 1.0";
    }
}

TEST_F(KitDemoGroundTest, EThrowsThePayloadClearOfItsTruckOntoTheGround) {
    LoadDemo();
    runtime.Step(25);
    const game::CarControl& truck = Car(paths::kPayloadCar);
    const engine::Transform& crate = *GameObject::Find(paths::kPayload)->transform();
    runtime.Tap(KeyCode::E);
    runtime.StepSeconds(3.0f);
    // In the truck's own frame x is sideways whichever way the truck faces, and fabs accepts
    // either side.
    const Vector3 local = truck.transform()->InverseTransformPoint(crate.position());
    // Beyond the truck's side by more than the crate's own half width.
    EXPECT_GT(std::fabs(local.x), 1.6f) << local.x;
    EXPECT_LT(crate.position().y, 0.6f) << "lies on the asphalt";
    EXPECT_GT(crate.position().y, 0.0f);
}

// Driven at the edge of the ground from every side, a truck stops there instead of falling off.
TEST_F(KitDemoGroundTest, TheGroundsEdgeKeepsTheTrucksOnIt) {
    const Vector3 outward[] = {Vector3::right, Vector3::left, Vector3::forward, Vector3::back};
    constexpr float kInside = 330.0f, kSpeed = 25.0f;
    for (const Vector3& out : outward) {
        // Gives each direction its own number in the trace: right 1, left -1, forward 2, back -2.
        SCOPED_TRACE(out.x + 2 * out.z);
        LoadDemo();
        game::CarControl& car = Car(0);
        engine::RaycastHit ground;
        // The ray finds the ground's height at this spot, so the truck can be set down just above
        // it.
        ASSERT_TRUE(engine::Physics::Raycast(out * kInside + Vector3::up * 100.0f, Vector3::down, ground));
        car.transform()->SetPositionAndRotation(ground.point + Vector3::up * 0.5f,
                                                engine::Quaternion::LookRotation(out));
        // At 25 m/s for 6 s an unhindered truck would cover 150 m and reach 480, far beyond the
        // 360 allowed below.
        Body(car).SetVelocity(out * kSpeed);
        runtime.StepSeconds(6.0f);
        const Vector3 at = car.transform()->position();
        EXPECT_LT(Vector3::Dot(at, out), 360.0f);
        EXPECT_GT(at.y, -2.0f) << "on the ground";
    }
}

}  // namespace
}  // namespace game_test
