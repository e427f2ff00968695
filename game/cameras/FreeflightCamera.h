#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A free-flying camera: turns while the right mouse button is held, flies on the "Vertical" and "Horizontal"
// axes, faster with Left Shift.
class FreeflightCamera : public engine::Behaviour {
public:
    float speedNormal = 10;
    float speedFast = 50;
    float mouseSensitivityX = 5;
    float mouseSensitivityY = 5;

protected:
    void Start() override;
    void Update() override;

private:
    void Look();
    void Fly();

    float rotY = 0;  // pitch, up positive
};

}  // namespace game
