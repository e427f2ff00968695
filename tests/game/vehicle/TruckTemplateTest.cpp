/*
 * Spawns the registered trucks on a generated heightfield and checks their parts against the
 * tuning table, then drives them through held axes and keys to test rest, steering, braking,
 * slopes and speed. A test sets slopeDegrees first, because the ground is shaped from it when the
 * scene loads. Spawn then loads the scene, creates the truck and points body at its rigidbody,
 * which ForwardSpeed relies on. Inputs are held on the runtime while it steps and are released
 * before a following case where they would disturb it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/trucks/TruckTemplates.h"
#include "content/trucks/TruckTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/truck/InputSystem.h"
#include "game/vehicle/truck/OffroadCarController.h"
#include "game/vehicle/truck/SuspensionOffroadCar.h"
#include "game/vehicle/truck/TruckAudio.h"
#include "game/vehicle/truck/TruckColor.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace game_test {
namespace {

using content::kTruckCount;
using content::kTruckTunings;
using content::RegisterTrucks;
using content::TruckTuning;
using engine::GameObject;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Heightfield ground, 1000 m square, surface at y = 0 around the origin; with a slope it rises along +z from
// z = 0 on. The scene's input component reads the keyboard axes.
class TruckTemplateTest : public engine_test::HeadlessFixture {
protected:
    // Half of this lies above y = 0 and the slope runs for half of kSide, so the steepest slope
    // that fits is atan(150 / 500), about 16.7°. Beyond that the height share would pass 1.
    static constexpr float kHeight = 300.0f;
    static constexpr float kSide = 1000.0f;

    TruckTemplateTest() {
        runtime.AddSetup([] { RegisterTrucks(); });
        runtime.RegisterScene("ground", [this] {
            // Slope in the terrain's own units, height share per share of depth. For 15° it is
            // 0.268 * 1000 / 300 = 0.893; at 40 m, a z of 0.54, the share is 0.5357, which is 10.7
            // m and equals 40 * tan(15°).
            const float rise = std::tan(slopeDegrees * Mathf::Deg2Rad) * kSide / kHeight;
            engine_test::PhysicsScene::Terrain(
                {-kSide / 2, -kHeight / 2, -kSide / 2}, {kSide, kHeight, kSide}, 129,
                [rise](float, float z) { return 0.5f + Mathf::Max(z - 0.5f, 0.0f) * rise; });
            GameObject::Create("Input")->AddComponent<game::InputSystem>();
        });
    }

    // Reloads the scene on each call, so pointers to an earlier truck must not be used afterwards.
    // The truck is turned by its heading but otherwise level, whatever the slope.
    GameObject* Spawn(int index, const Vector3& position = Vector3::zero, float heading = 0.0f) {
        runtime.LoadScene("ground");
        GameObject* truck = engine::Object::Instantiate(engine::Resources::Load(game::scene_names::TruckPath(index)),
                                                        position, Quaternion::Euler(0, heading, 0));
        body = truck->GetComponent<engine::Rigidbody>();
        return truck;
    }

    // Signed: negative while the truck rolls backwards, and blind to sideways sliding. Needs a
    // truck from Spawn, as body is null until then.
    float ForwardSpeed(const GameObject& truck) const {
        return Vector3::Dot(body->velocity(), truck.transform()->forward());
    }
    // A cosine of 0.9 allows a lean of up to about 26°.
    static bool Upright(const GameObject& truck) { return Vector3::Dot(truck.transform()->up(), Vector3::up) > 0.9f; }

    // Read when the scene is built; a change has no effect on ground already loaded.
    float slopeDegrees = 0.0f;
    engine::Rigidbody* body = nullptr;
};

TEST_F(TruckTemplateTest, EveryTruckIsAPlayerWithItsDriveRigSoundPickUpTriggerAndLook) {
    std::set<std::string> paints;
    for (int i = 0; i < kTruckCount; ++i) {
        const TruckTuning& tuning = kTruckTunings[static_cast<std::size_t>(i)];
        GameObject* truck = Spawn(i);
        SCOPED_TRACE(tuning.name);
        EXPECT_EQ(truck->tag, "Player");
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->mass(), tuning.mass);
        ASSERT_NE(truck->GetComponent<game::TruckAudio>(), nullptr);

        auto* controller = truck->GetComponent<game::OffroadCarController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(controller->Wheels.size(), 4u);
        int steered = 0;
        for (const auto& wheel : controller->Wheels) {
            ASSERT_TRUE(wheel.wheelCollider);
            EXPECT_FLOAT_EQ(wheel.wheelCollider->radius, tuning.wheelRadius);
            // Steering is a flag, so the sum counts the steered wheels: two of the four.
            steered += wheel.Steering;
        }
        EXPECT_EQ(steered, 2);
        EXPECT_TRUE(controller->CenterOfMass);

        auto* rig = truck->GetComponent<game::SuspensionOffroadCar>();
        ASSERT_NE(rig, nullptr);
        ASSERT_EQ(rig->Wheels.size(), 2u);
        for (const auto& wheel : rig->Wheels) {
            EXPECT_TRUE(wheel.Knuckle && wheel.SteeringJoint1 && wheel.Wheel && wheel.wheelCollider);
            // The wheel has to hang below its knuckle in the hierarchy to be carried along when
            // the knuckle turns.
            EXPECT_TRUE(wheel.Wheel->transform()->IsChildOf(wheel.Knuckle->transform()));
        }
        EXPECT_EQ(rig->ArkaWheels.size(), 2u);

        engine::Transform* collector = truck->transform()->Find("CoinCollector");
        ASSERT_NE(collector, nullptr);
        auto* trigger = collector->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        // A finish trigger knows the truck, and the load, by the tag of the collider that enters it.
        for (auto* box : truck->GetComponentsInChildren<engine::BoxCollider>()) {
            // Triggers are left out of the tag check, the coin collector among them.
            if (box->isTrigger()) continue;
            EXPECT_EQ(box->gameObject()->tag, box->gameObject()->name == "Cargo" ? "Item" : "Player")
                << box->gameObject()->name;
        }
        engine::Transform* cargo = truck->transform()->Find("Cargo");
        // The load must be there exactly when the tuning says so; a missing one and a surplus one
        // both fail.
        EXPECT_EQ(cargo != nullptr, tuning.carriesLoad);
        if (cargo) {
            EXPECT_EQ(cargo->gameObject()->tag, "Item");
        }

        auto* paint = truck->transform()->Find("Body")->gameObject()->GetComponent<game::TruckColor>();
        ASSERT_NE(paint, nullptr);
        // The painted index is read after a frame, once the component has had the chance to pick
        // its material.
        runtime.Step();
        EXPECT_EQ(paint->paintedMaterial(), 1);  // the paint, not the trim before it
        const engine::Color c = tuning.paint;
        // Colours become text keys in a set, so two trucks with the same paint leave it smaller
        // than kTruckCount.
        paints.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    EXPECT_EQ(paints.size(), static_cast<std::size_t>(kTruckCount));
}

TEST_F(TruckTemplateTest, ATruckRestsOnItsWheelsAtItsOrigin) {
    for (int i = 0; i < kTruckCount; ++i) {
        GameObject* truck = Spawn(i);
        // Time for the suspension to settle before height and speed are judged.
        runtime.StepSeconds(2.0f);
        EXPECT_NEAR(truck->transform()->position().y, 0.0f, 0.05f) << kTruckTunings[static_cast<std::size_t>(i)].name;
        EXPECT_LT(body->velocity().magnitude(), 0.05f);
    }
}

TEST_F(TruckTemplateTest, TheThrottleDrivesForwardAndTheSteeringTurnsEitherWay) {
    struct Case {
        float horizontal;
        float turnSign;
    };
    // The first and the last entry of the table stand for the range.
    for (int i : {0, kTruckCount - 1}) {
        for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{-0.5f, -1.0f}}) {
            GameObject* truck = Spawn(i);
            runtime.HoldAxis("Vertical", 1.0f);
            runtime.StepSeconds(3.0f);
            const Vector3 start = truck->transform()->position();
            // The run-up must have brought the truck up to speed, or the steering result below
            // would say little.
            EXPECT_GT(start.z, 5.0f);
            EXPECT_GT(ForwardSpeed(*truck), 5.0f);
            runtime.HoldAxis("Horizontal", c.horizontal);
            runtime.StepSeconds(1.5f);
            // Yaw is reported from 0 to 360, so a left turn to 330 has to become -30 before its
            // sign can be compared. Times a turnSign of -1 that gives 30, which passes the 20°
            // limit.
            const float heading = Mathf::DeltaAngle(0.0f, truck->transform()->eulerAngles().y);
            if (c.turnSign == 0.0f) {
                EXPECT_NEAR(heading, 0.0f, 1.0f) << "truck " << i;
            } else {
                EXPECT_GT(heading * c.turnSign, 20.0f) << "truck " << i << " horizontal " << c.horizontal;
            }
            EXPECT_TRUE(Upright(*truck));
            // Steering left on could bend the next case's run-up, which is meant to be straight.
            runtime.ReleaseAxis("Horizontal");
            runtime.ReleaseAxis("Vertical");
        }
    }
}

TEST_F(TruckTemplateTest, SpaceStopsAndHoldsTheTruckWhileTheBackPedalBrakesAndThenReverses) {
    GameObject* truck = Spawn(2);
    runtime.HoldAxis("Vertical", 1.0f);
    runtime.StepSeconds(5.0f);
    ASSERT_GT(ForwardSpeed(*truck), 10.0f);
    // Takes the throttle off, so that the space key alone has to stop the truck.
    runtime.HoldAxis("Vertical", 0.0f);
    runtime.Press(engine::KeyCode::Space);
    // StepUntil gives up after 180 steps and returns false, which fails the test instead of
    // hanging it.
    EXPECT_TRUE(runtime.StepUntil([&] { return body->velocity().magnitude() < 0.05f; }, 3 * 60));
    // Stopping and holding are separate claims: from here the truck may creep less than 5 cm in
    // three seconds.
    const Vector3 stopped = truck->transform()->position();
    runtime.StepSeconds(3.0f);
    EXPECT_LT((truck->transform()->position() - stopped).magnitude(), 0.05f);
    runtime.Release(engine::KeyCode::Space);

    runtime.HoldAxis("Vertical", 1.0f);
    runtime.StepSeconds(5.0f);
    runtime.HoldAxis("Vertical", -1.0f);
    // The same held axis is checked in two phases. First it has to slow the forward roll, then,
    // still held, push the truck backwards faster than 2 m/s.
    EXPECT_TRUE(runtime.StepUntil([&] { return ForwardSpeed(*truck) < 0.5f; }, 3 * 60));
    runtime.StepSeconds(3.0f);
    EXPECT_LT(ForwardSpeed(*truck), -2.0f);
    EXPECT_TRUE(Upright(*truck));
}

TEST_F(TruckTemplateTest, TrucksClimbAndCrossAModerateSlopeWithoutTipping) {
    slopeDegrees = 15.0f;
    const float rise = std::tan(slopeDegrees * Mathf::Deg2Rad);
    struct Case {
        const char* what;
        Vector3 start;
        float heading;
        float steer;
    };
    // The climb starts 10 m before the foot of the slope, so the truck also takes the bend in the
    // ground. The other two start at z = 40, at the height 40 * rise = 10.7 m, and face along the
    // slope; steering right from there turns the truck downhill.
    const Case cases[] = {{"climbing", {0, 0, -10}, 0.0f, 0.0f},
                          {"across", {0, 40 * rise, 40}, 90.0f, 0.0f},
                          {"turning on it", {0, 40 * rise, 40}, 90.0f, 0.4f}};
    for (int i = 0; i < kTruckCount; ++i) {
        for (const Case& c : cases) {
            GameObject* truck = Spawn(i, c.start, c.heading);
            runtime.HoldAxis("Vertical", 1.0f);
            runtime.HoldAxis("Horizontal", c.steer);
            runtime.StepSeconds(8.0f);
            EXPECT_GT(ForwardSpeed(*truck), 4.0f) << c.what << ", truck " << i;
            // Looser than Upright because the ground itself tilts: a truck flush with 15° already
            // reads 0.966. The limit of 0.8 is about 37° from vertical.
            EXPECT_GT(Vector3::Dot(truck->transform()->up(), Vector3::up), 0.8f) << c.what << ", truck " << i;
            runtime.ReleaseAxis("Horizontal");
        }
    }
}

// The hand brake holds every truck on a 10° slope whichever way it faces, heavy ones on big wheels included.
TEST_F(TruckTemplateTest, TheHandBrakeHoldsEveryTruckOnATenDegreeSlopeInEveryHeading) {
    slopeDegrees = 10.0f;
    constexpr float kUpSlope = 40.0f;
    // A negative pitch lifts the nose, which matches ground rising along +z. Applied to the up
    // vector it gives the surface normal.
    const Quaternion tilt = Quaternion::Euler(-slopeDegrees, 0.0f, 0.0f);
    const Vector3 normal = tilt * Vector3::up;
    const Vector3 ground{0.0f, kUpSlope * std::tan(slopeDegrees * Mathf::Deg2Rad), kUpSlope};
    for (int i = 0; i < kTruckCount; ++i) {
        for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
            SCOPED_TRACE(std::string(kTruckTunings[static_cast<std::size_t>(i)].name) + " facing " +
                         std::to_string(static_cast<int>(heading)));
            // Spawn can only turn a level truck, so this test places its own. The heading is
            // applied first and the tilt after it, which lays the truck flat on the slope
            // whichever way it faces, 5 cm clear along the normal. The body field is not set here.
            runtime.LoadScene("ground");
            GameObject* truck =
                engine::Object::Instantiate(engine::Resources::Load(game::scene_names::TruckPath(i)),
                                            ground + normal * 0.05f, tilt * Quaternion::Euler(0.0f, heading, 0.0f));
            runtime.Press(engine::KeyCode::Space);
            // Settling on the springs moves the truck too, so the start position is taken after
            // it.
            runtime.StepSeconds(2.0f);
            const Vector3 start = truck->transform()->position();
            runtime.StepSeconds(10.0f);
            // One millimetre in ten seconds: even a slow creep fails, not just a slide.
            EXPECT_LT((truck->transform()->position() - start).magnitude(), 0.001f);
            runtime.Release(engine::KeyCode::Space);
        }
    }
}

// Ties the order of the tuning table to performance: moving or retuning an entry can break its
// neighbours' steps.
TEST_F(TruckTemplateTest, EachTruckIsFasterThanTheOneBefore) {
    float previous = 0.0f;
    for (int i = 0; i < kTruckCount; ++i) {
        GameObject* truck = Spawn(i);
        runtime.HoldAxis("Vertical", 1.0f);
        runtime.StepSeconds(20.0f);
        const float top = ForwardSpeed(*truck);
        // A gain of more than 1 m/s is required, so near equals fail. The first truck is compared
        // with 0.
        EXPECT_GT(top, previous + 1.0f) << kTruckTunings[static_cast<std::size_t>(i)].name;
        // maxSpeed is a bound that must stay above the speed reached after 20 s, not a value to be
        // hit.
        EXPECT_LT(top, kTruckTunings[static_cast<std::size_t>(i)].maxSpeed);
        previous = top;
    }
}

}  // namespace
}  // namespace game_test
