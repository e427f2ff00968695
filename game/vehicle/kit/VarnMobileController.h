#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/ActionReader.h"
#include "engine/input/ActionWatch.h"
#include "game/vehicle/kit/KitActions.h"

namespace engine {
class GameObject;
}

namespace game {

class CarControl;
class SteeringWheel;

// Front-end B's touch controls for the bound car: a steering wheel (outside or inside view), gas and brake
// buttons (also W and S, through the kit's actions), drive and reverse buttons, and the car's brake lights. It
// drives the car once a frame before any Update, a key and a button in the frame they are pressed.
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
    void Awake() override { kit_actions::Bind(); }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Once a frame, from the action reader.
    void ReadInput();
    void SwitchBrakeLights(bool on);
    void ShowGear(bool drive);

    engine::ActionReader reader_;
    engine::ActionWatch gas_{kit_actions::kGas};
    engine::ActionWatch brake_{kit_actions::kBrake};
};

}  // namespace game
