#pragma once

namespace game {

// One tyre curve as a designer sets it: the grip point at normalised slip 1, the sliding point at
// gripRange + 1, each given by a slope that the coefficient tables turn into a value. Shared by reference
// between a car's controller and its wheels.
struct CarFrictionCurve {
    float grip = 800.0f;
    float gripRange = 5.0f;
    float drift = 150.0f;
    float driftSlope = 0.0f;
};

}  // namespace game
