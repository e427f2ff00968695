#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// A platform that swings between its start position and ShakingHeight above it while shaking, and sinks
// back to the start once stopped. It is pinned to its swing every frame.
class ShakingPlatform : public engine::Behaviour {
public:
    float ShakingSpeed = 0.0f;
    float ShakingHeight = 0.0f;
    float PhaseOffset = 0.0f;
    bool Shaking = false;
    float t = 0.0f;
    bool GoingUp = false;
    engine::Vector3 DownPos;
    engine::Vector3 UpPos;

    void StartShaking();
    void StopShaking();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
