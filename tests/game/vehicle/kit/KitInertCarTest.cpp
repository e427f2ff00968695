/*
 * Spoils one value of a freshly spawned car at a time, drives it with changing inputs and checks
 * that the zero does not spread as infinities or NaNs. Each case runs in a restarted runtime with
 * an emptied log, so its state and its warnings are its own. A case either disables the whole car,
 * when no wheel may receive motor torque, or just the front-left wheel, when the car must still
 * move. The log is then searched to see that the kit reported the problem without repeating
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/kit/CarWheel.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"

namespace game_test {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Template values that the controller or a wheel divides by: one warning, the car or the wheel does nothing,
// and no number that is not finite reaches a body or a collider.
class KitInertCarTest : public KitCarFixture {
protected:
    // Throttle and brake in turns, steering left and right.
    void DriveToAndFro(game::CarControl& car) {
        // The pedals repeat every 50 frames and the steering flips every 15, so 150 frames are
        // exactly one full cycle of the combined pattern, with throttle and brake each meeting
        // both steering directions.
        for (int frame = 0; frame < 150; ++frame) {
            car.gearInput = 1;
            car.motorInput = frame % 50 < 35 ? 1.0f : 0.0f;
            car.brakeInput = frame % 50 < 35 ? 0.0f : 1.0f;
            car.steerInput = frame % 30 < 15 ? 1.0f : -1.0f;
            runtime.Step();
        }
    }
};

TEST_F(KitInertCarTest, AValueThatWouldBeDividedByZeroLeavesTheCarOrTheWheelInert) {
    struct Case {
        const char* name;
        std::function<void(game::CarControl&)> spoil;
        bool wholeCar;  // else the front-left wheel alone
    };
    // The explicit reference return type matters: a deduced one would return the collider by
    // value, and the cases would spoil a copy.
    const auto flWheel = [](game::CarControl& car) -> engine::WheelCollider& {
        return *car.WheelFL->getWheelCollider();
    };
    // The two distance cases work by moving one wheel onto another: front right onto front left
    // leaves no track, rear right onto front right no wheel base. The scale cases zero only the
    // vertical component.
    const Case cases[] = {
        {"motorMax 0", [](game::CarControl& car) { car.motorMax = 0.0f; }, true},
        {"brakeForceFactor 0", [](game::CarControl& car) { car.brakeForceFactor = 0.0f; }, true},
        {"no track",
         [](game::CarControl& car) { car.WheelFR->transform()->SetPosition(car.WheelFL->transform()->position()); },
         true},
        {"no wheel base",
         [](game::CarControl& car) { car.WheelRR->transform()->SetPosition(car.WheelFR->transform()->position()); },
         true},
        {"the car's vertical scale 0",
         [](game::CarControl& car) {
             car.transform()->SetLocalScale({1, 0, 1});
         },
         true},
        {"a wheel radius of 0", [&](game::CarControl& car) { flWheel(car).radius = 0.0f; }, false},
        {"a suspension distance of 0", [&](game::CarControl& car) { flWheel(car).suspensionDistance = 0.0f; }, false},
        {"a wheel's vertical scale 0",
         [](game::CarControl& car) {
             car.WheelFL->transform()->SetLocalScale({1, 0, 1});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.Restart();
        sceneLoaded = false;
        // Cleared before Spawn, so a warning given while the car is being set up counts towards
        // this case as well.
        runtime.logs().Clear();
        game::CarControl* car = Spawn(0, {0, 0, kStraightStart});
        c.spoil(*car);
        // Read after spoiling and before driving, so the distance checked later comes from the
        // drive alone.
        const Vector3 start = car->transform()->position();
        DriveToAndFro(*car);

        engine::Rigidbody& body = Body(*car);
        EXPECT_TRUE(Finite(body.position()) && Finite(body.velocity()) && Finite(body.angularVelocity()));
        for (auto* wheel : car->GetComponentsInChildren<engine::WheelCollider>()) {
            EXPECT_TRUE(std::isfinite(wheel->motorTorque) && std::isfinite(wheel->brakeTorque) &&
                        std::isfinite(wheel->steerAngle))
                << wheel->gameObject()->name;
            EXPECT_TRUE(wheel->forwardFriction.IsFinite() && wheel->sidewaysFriction.IsFinite())
                << wheel->gameObject()->name;
        }
        EXPECT_TRUE(std::isfinite(car->getMaxRollAngle()));
        if (c.wholeCar) {
            // The controller never handed the wheels a demand.
            for (auto* wheel : car->GetComponentsInChildren<engine::WheelCollider>())
                EXPECT_EQ(wheel->motorTorque, 0.0f) << wheel->gameObject()->name;
        } else {
            EXPECT_EQ(flWheel(*car).motorTorque, 0.0f);
            EXPECT_GT(Vector3::Distance(start, car->transform()->position()), 1.0f);  // the others drive on
        }
        // One warning from the kit, not one per step.
        std::set<std::string> kit;
        int kitWarnings = 0;
        for (const engine::LogEntry& entry : runtime.logs().entries()) {
            // rfind with position 0 tests for a prefix, so only warnings that start with "Car" are
            // counted and those from elsewhere are ignored.
            if (entry.level != engine::LogLevel::Warning || entry.message.rfind("Car", 0) != 0) continue;
            ++kitWarnings;
            kit.insert(entry.message);
            EXPECT_NE(entry.message.find("stays inert"), std::string::npos) << entry.message;
        }
        EXPECT_GE(kitWarnings, 1);
        // The set drops duplicates, so the numbers agree only if no message came twice. A warning
        // on each of the 150 frames would give 150 against 1.
        EXPECT_EQ(static_cast<std::size_t>(kitWarnings), kit.size());
        // A spoiled car may bring up to five different messages, which leaves room for one from
        // the controller and one from each wheel; a spoiled wheel may bring just one.
        EXPECT_LE(kitWarnings, c.wholeCar ? 5 : 1);
    }
}

}  // namespace
}  // namespace game_test
