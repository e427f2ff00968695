#pragma once
#include "game/vehicle/kit/CarExternalInput.h"

namespace game {

// Drives exactly as CarExternalInput; a head-on or side-on collision brings its next (unused) throttle or
// steering change forward.
class CarExternalInputRandom : public CarExternalInput {
public:
    float steerInterval = 0.0f, steerIntervalMargin = 0.0f, steerSpeed = 0.0f, steerStraightRandom = 0.0f;
    float throttleInterval = 0.0f, throttleIntervalMargin = 0.0f, throttleSpeed = 0.0f;
    float throttleForwardRandom = 0.0f, throttleReverseRandom = 0.0f;
    float m_targetSteer = 0.0f, m_nextSteerTime = 0.0f, m_targetThrottle = 0.0f, m_targetBrake = 0.0f;
    int m_targetGear = 0;
    float m_nextThrottleTime = 0.0f;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
