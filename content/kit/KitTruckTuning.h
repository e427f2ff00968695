#pragma once
#include <array>

#include "engine/math/Color.h"

namespace content {

// The tuning and look of one vehicle-kit truck. Lengths in metres, masses in kg, speeds and slips in m/s.
struct KitTruckTuning {
    const char* name;
    const char* description;
    float mass;
    float wheelRadius;
    float wheelWidth;
    float wheelBase;  // between the front and the rear axle
    float track;      // between the wheel centres of one axle
    float suspensionDistance;
    float centerOfMassHeight;  // above the ground at rest
    bool middleWheels;         // a third, undriven axle halfway between the two
    float motorMax;
    float maxSpeed;
    float performancePeak;
    float brakeForceFactor;
    float steerMax;
    float airDrag;
    float frictionDrag;
    int mainTractionAxle;  // 0 front, 1 rear, 2 all four
    int hasTractionModes;
    float espLevel;
    float cabLength;
    float cabHeight;
    engine::Color paint;
};

inline constexpr int kKitTruckCount = 5;

// Dearer trucks are heavier and faster; every truck starts in rear drive, the dearer ones can switch to 4x4.
// clang-format off
inline constexpr std::array<KitTruckTuning, kKitTruckCount> kKitTruckTunings = {{
    {"Scout", "Scout 4x2", 1500.0f, 0.40f, 0.28f, 2.60f, 1.60f, 0.30f, 0.70f, false, 24.0f, 34.0f, 11.0f, 1.0f,
     38.0f, 1.6f, 12.0f, 1, 0, 0.7f, 1.3f, 0.95f, {0.85f, 0.55f, 0.10f}},
    {"Ridge", "Ridge 4x4", 1700.0f, 0.43f, 0.30f, 2.75f, 1.70f, 0.32f, 0.75f, false, 24.0f, 37.0f, 11.5f, 1.0f,
     36.0f, 1.8f, 12.0f, 1, 1, 0.7f, 1.4f, 1.0f, {0.20f, 0.50f, 0.25f}},
    {"Forester", "Forester 4x4", 1900.0f, 0.46f, 0.32f, 2.90f, 1.80f, 0.34f, 0.80f, false, 24.0f, 40.0f, 12.0f,
     1.0f, 35.0f, 2.0f, 12.0f, 1, 2, 0.7f, 1.5f, 1.05f, {0.15f, 0.35f, 0.75f}},
    {"Mule", "Mule 6x4", 2300.0f, 0.46f, 0.32f, 3.60f, 1.85f, 0.34f, 0.85f, true, 24.0f, 36.0f, 16.0f, 1.0f,
     32.0f, 2.3f, 12.0f, 1, 1, 0.7f, 1.5f, 1.10f, {0.55f, 0.55f, 0.58f}},
    {"Goliath", "Goliath 4x4", 2400.0f, 0.52f, 0.36f, 3.10f, 1.95f, 0.38f, 0.90f, false, 24.0f, 44.0f, 12.5f,
     1.0f, 33.0f, 2.4f, 12.0f, 1, 2, 0.7f, 1.6f, 1.15f, {0.75f, 0.12f, 0.10f}},
}};
// clang-format on

}  // namespace content
