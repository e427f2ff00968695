/*
 * Feeds the bound car's steering and pedals from touch and action input. The action reader runs
 * from OnEnable to OnDisable and calls ReadInput, which first turns presses and releases into two
 * flags and then maps the flags to full or zero pedal. The gear buttons write the car's gear
 * directly.
 */
#include "game/vehicle/kit/VarnMobileController.h"

#include "engine/core/GameObject.h"
#include "engine/render/LensFlare.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/SteeringWheel.h"

namespace game {

void VarnMobileController::OnEnable() {
    reader_.Start([this] { ReadInput(); });
}

void VarnMobileController::OnDisable() { reader_.Stop(); }

void VarnMobileController::Start() {
    if (!car_control) return;
    car_control->motorInput = 0.0f;
    car_control->brakeInput = 0.0f;
}

void VarnMobileController::ReadInput() {
    // Polled before the car is written, so a press takes effect in the same call, and without a
    // car the flags still stay current.
    gas_.Poll([this] { GasPressed(); }, [this] { GasReleased(); });
    brake_.Poll([this] { BrakePressed(); }, [this] { BrakeReleased(); });
    if (car_control) {
        CarControl& car = *car_control;
        const SteeringWheel* wheel = outsideSteer ? steering_wheel.get() : steering_wheel_inside.get();
        // With no wheel for the chosen view, the car keeps its last steering.
        if (wheel) car.steerInput = wheel->GetClampedValue();
        if (gas_pressed) {
            if (car.motorInput < 1.0f) car.motorInput = 1.0f;
        } else if (car.motorInput > 0.0f) {
            car.motorInput = 0.0f;
        }
        if (brake_pressed) {
            if (car.brakeInput < 1.0f) car.brakeInput = 1.0f;
        } else if (car.brakeInput > 0.0f) {
            car.brakeInput = 0.0f;
        }
    }
}

void VarnMobileController::SwitchBrakeLights(bool on) {
    if (!car_control || !car_control->LightBL) return;
    car_control->LightBL->SetEnabled(on);
    if (car_control->LightBR) car_control->LightBR->SetEnabled(on);
}

void VarnMobileController::BrakePressed() {
    brake_pressed = true;
    SwitchBrakeLights(true);
}

void VarnMobileController::BrakeReleased() {
    brake_pressed = false;
    SwitchBrakeLights(false);
}

void VarnMobileController::ShowGear(bool drive) {
    if (gearD) gearD->SetActive(drive);
    if (gearR) gearR->SetActive(!drive);
}

// The visible button names the current gear, so clicking D leaves drive for reverse.
void VarnMobileController::GearDClick() {
    ShowGear(false);
    if (car_control) car_control->gearInput = -1;
}

void VarnMobileController::GearRClick() {
    ShowGear(true);
    if (car_control) car_control->gearInput = 1;
}

}  // namespace game
