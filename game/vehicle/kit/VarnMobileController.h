#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class CarControl;
class SteeringWheel;

// Front-end B's touch controls for the bound car: a steering wheel (outside or inside view), gas and brake
// buttons (also W and S), drive and reverse buttons, and the car's brake lights.
class VarnMobileController : public engine::Behaviour {
public:
    engine::Ref<SteeringWheel> steering_wheel;
    engine::Ref<SteeringWheel> steering_wheel_inside;
    engine::Ref<CarControl> car_control;
    // Exactly one of the two is shown.
    engine::Ref<engine::GameObject> gearD, gearR;
    bool gas_pressed = false, brake_pressed = false;
    bool outsideSteer = true;

    void GasPressed() { gas_pressed = true; }
    void GasReleased() { gas_pressed = false; }
    void BrakePressed();
    void BrakeReleased();
    void GearDClick();
    void GearRClick();

protected:
    void Start() override;
    void Update() override;

private:
    void SwitchBrakeLights(bool on);
    void ShowGear(bool drive);
};

}  // namespace game
