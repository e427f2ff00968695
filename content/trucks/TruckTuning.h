#pragma once
#include <array>

#include "engine/math/Color.h"

namespace content {

// The tuning and look of one of front-end A's trucks. Lengths in metres, torques in N·m, speeds in m/s.
struct TruckTuning {
    const char* name;
    float mass;
    float motorPower;
    float brakingTorque;
    float maxSpeed;
    float steeringAngle;
    float wheelRadius;
    float wheelWidth;
    float wheelBase;  // between the axles
    float track;      // between the wheel centres of one axle
    float suspensionDistance;
    float cabLength;
    float cabHeight;
    float bedWallHeight;
    bool rollBar;
    bool carriesLoad;  // a crate tagged "Item" rides on the bed
    engine::Color paint;
    engine::Color trim;
};

inline constexpr int kTruckCount = 5;

// Each truck pulls harder and runs faster than the one before it. One row a truck, in the fields' order.
// clang-format off
inline constexpr std::array<TruckTuning, kTruckCount> kTruckTunings = {{
    {"Pickup", 1300.0f, 900.0f, 1500.0f, 14.0f, 32.0f, 0.42f, 0.30f, 2.6f, 1.60f, 0.35f, 1.3f, 0.95f, 0.35f,
     false, false, {0.80f, 0.12f, 0.10f}, {0.15f, 0.15f, 0.16f}},
    {"Ranger", 1450.0f, 1100.0f, 1800.0f, 16.0f, 32.0f, 0.45f, 0.32f, 2.7f, 1.70f, 0.35f, 1.5f, 0.90f, 0.30f,
     true, false, {0.20f, 0.45f, 0.18f}, {0.22f, 0.20f, 0.15f}},
    {"Hauler", 1650.0f, 1350.0f, 2100.0f, 18.0f, 30.0f, 0.48f, 0.34f, 2.9f, 1.75f, 0.38f, 1.4f, 1.05f, 0.45f,
     false, true, {0.12f, 0.30f, 0.75f}, {0.75f, 0.75f, 0.78f}},
    {"Crawler", 1800.0f, 1600.0f, 2500.0f, 20.0f, 30.0f, 0.55f, 0.40f, 2.9f, 1.90f, 0.42f, 1.5f, 1.00f, 0.30f,
     true, false, {0.95f, 0.75f, 0.10f}, {0.10f, 0.10f, 0.10f}},
    {"Titan", 2000.0f, 1900.0f, 2900.0f, 23.0f, 28.0f, 0.58f, 0.42f, 3.1f, 2.00f, 0.42f, 1.6f, 1.10f, 0.50f,
     false, true, {0.12f, 0.12f, 0.13f}, {0.95f, 0.45f, 0.05f}},
}};
// clang-format on

}  // namespace content
