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

// On-screen left, right, gas and brake buttons and the W, A, S, D keys (the kit's actions), with forward or
// reverse chosen by speed: while standing, the brake button drives backwards. It drives the car once a frame
// before any Update.
class CarExternalInput : public engine::Behaviour {
public:
    engine::Ref<CarControl> m_CarControl;
    // Shown while the brake is held.
    engine::Ref<engine::GameObject> right_far, left_far;
    engine::Ref<CarControl> Car;
    float horizontal = 0.0f;
    bool leftPressed = false, rightPressed = false, gasPressed = false, brakePressed = false;
    float GEARSPEEDMIN = 0.2f;

    void gasOnPress() { gasPressed = true; }
    void gasOnRelease() { gasPressed = false; }
    void brakeOnPress();
    void brakeOnRelease();
    void rightOnPress() { rightPressed = true; }
    void rightOnRelease() { rightPressed = false; }
    void leftOnPress() { leftPressed = true; }
    void leftOnRelease() { leftPressed = false; }
    void ProcessKey();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Once a frame, from the action reader.
    void ReadInput();
    void ShowBrakeLights(bool shown);

    engine::ActionReader reader_;
    engine::ActionWatch gas_{kit_actions::kGas};
    engine::ActionWatch brake_{kit_actions::kBrake};
    engine::ActionWatch left_{kit_actions::kSteerLeft};
    engine::ActionWatch right_{kit_actions::kSteerRight};
};

}  // namespace game
