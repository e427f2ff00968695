/*
 * Measures each kit truck in four manoeuvres and holds the results to plausible limits:
 * acceleration to 100 km/h, top speed, braking from 80 km/h and a steady turn. The first three run
 * on from one another, each starting at the speed the last one left, while the turn begins again
 * from rest at the origin. The figures are printed before they are checked, so they appear even
 * when a limit fails.
 */
#include "content/kit/KitTruckTuning.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "content/kit/KitPaths.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"

namespace game_test {
namespace {

// Metres per second in one km/h: 100 * kKmh is about 27.8 m/s, and dividing by kKmh turns a speed
// back into km/h.
constexpr float kKmh = 1.0f / 3.6f;

// Each template on flat asphalt with its aids on, as a driver would try it.
class KitTruckTuningTest : public KitCarFixture, public ::testing::WithParamInterface<int> {};

TEST_P(KitTruckTuningTest, DrivesLikeABelievableTruck) {
    const int index = GetParam();
    const content::KitTruckTuning& tuning = content::kKitTruckTunings[static_cast<std::size_t>(index)];
    game::CarControl* car = Spawn(index, {0, 0, kStraightStart});
    ASSERT_NE(car, nullptr);
    runtime.StepSeconds(1.0f);

    const float toHundred =
        DriveUntil([&] { FullThrottle(*car); }, [&] { return ForwardSpeed(*car) >= 100 * kKmh; }, 40);
    float top = 0.0f;
    DriveUntil([&] { FullThrottle(*car); },
               [&] {
                   top = std::max(top, ForwardSpeed(*car));
                   // The condition is never met, so the run lasts its full length and top keeps
                   // the highest speed seen, not the last.
                   return false;
               },
               60);

    // Down to 80 km/h, then the brake pedal to the floor.
    DriveUntil([&] { HoldSpeed(*car, 80 * kKmh); }, [&] { return ForwardSpeed(*car) <= 80 * kKmh; }, 30);
    const Vector3 brakeStart = car->transform()->position();
    DriveUntil(
        [&] {
            car->motorInput = 0;
            car->brakeInput = 1;
        },
        [&] { return Speed(*car) < 0.05f; }, 20);
    const float brakeDistance = Vector3::Distance(brakeStart, car->transform()->position());

    // A steady right turn of 40 m radius at 45 km/h, from a standing start.
    car->gameObject()->transform()->SetPositionAndRotation(Vector3::zero, engine::Quaternion::identity);
    // The move sets only place and rotation, so both velocities are cleared as well to start the
    // turn from rest.
    Body(*car).SetVelocity(Vector3::zero);
    Body(*car).SetAngularVelocity(Vector3::zero);
    // The truck stands at the origin facing +z, so a centre 40 m along +x puts it on the circle
    // already, pointing along it.
    const Vector3 center{40.0f, 0.0f, 0.0f};
    float roll = 0.0f, turnSpeed = 0.0f;
    bool upright = true;
    int frame = 0;
    constexpr int kSettledFrames = 1000;
    DriveUntil(
        [&] {
            HoldSpeed(*car, 45 * kKmh);
            FollowCircle(*car, center, 40.0f, tuning.wheelBase);
        },
        [&] {
            // The first 1000 checks are left out, so that the roll while gathering speed does not
            // count. The upright check below covers every frame.
            if (++frame > kSettledFrames) {
                roll = std::max(roll, std::fabs(RollDegrees(*car)));
                turnSpeed = Speed(*car);
            }
            upright = upright && Vector3::Dot(car->transform()->up(), Vector3::up) > 0.7f;
            return false;
        },
        40);
    const float radius = Vector3::Distance(Vector3::Scale(car->transform()->position(), {1, 0, 1}), center);

    std::printf(
        "%s (%s): 0-100 km/h %.1f s, top %.0f km/h, 80-0 km/h %.1f m, 40 m turn at %.0f km/h: roll %.1f deg, "
        "radius %.1f m\n",
        content::kit_paths::Truck(index).c_str(), tuning.name, toHundred, top / kKmh, brakeDistance, turnSpeed / kKmh,
        roll, radius);
    EXPECT_GE(toHundred, 6.0f);
    EXPECT_LE(toHundred, 20.0f);
    EXPECT_GE(top / kKmh, 80.0f);
    EXPECT_LE(top / kKmh, 150.0f);
    EXPECT_LE(brakeDistance, 50.0f);
    EXPECT_TRUE(upright);
    EXPECT_NEAR(turnSpeed / kKmh, 45.0f, 2.0f);
    EXPECT_NEAR(radius, 40.0f, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, KitTruckTuningTest, ::testing::Range(0, content::kit_paths::kTruckCount));

}  // namespace
}  // namespace game_test
