/*
 * Writes each reading straight to its widget when set, skipping widgets that are missing; only the
 * brake warning needs Update, which blends its colour frame by frame while warningBlinking is on.
 */
#include "game/menus/widgets/Speedometer.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace game {

namespace {

constexpr float kBlinkColourRate = 5.0f;

}  // namespace

void Speedometer::SetValue01(float value) {
    value01 = value;
    if (!arrow) return;
    // The needle stops at the ends while value01 keeps the raw value: with angles 90 and -90, 0.75
    // gives -45 and 1.2 gives -90.
    const float angle = minAngle + (maxAngle - minAngle) * engine::Mathf::Clamp01(value);
    arrow->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void Speedometer::SetSpeed(int speed) {
    if (speedTxt) speedTxt->text = std::to_string(speed);
}

void Speedometer::SetGear(int gear) {
    if (!gearTxt) return;
    // Whole strings moved in: GCC 12 at -O3 misreads assigning a one-letter literal as an overlapping copy.
    if (gear == 0) {
        gearTxt->text = std::string("N");
    } else if (gear < 0) {
        gearTxt->text = std::string("R");
    } else {
        gearTxt->text = std::to_string(gear);
    }
}

void Speedometer::StopBrakeWarning() {
    warningBlinking = false;
    if (!brakeWarningImg) return;
    brakeWarningImg->color = engine::Color::grey;
    if (brakeWarningTxt) brakeWarningTxt->color = brakeWarningImg->color;
}

void Speedometer::Update() {
    if (!warningBlinking || !brakeWarningImg) return;
    // One blink lasts 1 / brakeWarningBlinkingSpeed seconds, half aimed at grey and half at red:
    // 0.5 s at speed 2.
    const float phase = engine::Mathf::PingPong(2.0f * engine::Time::time() * brakeWarningBlinkingSpeed, 1.0f);
    const engine::Color target = phase <= 0.5f ? engine::Color::grey : engine::Color::red;
    // Blends from the colour shown now, so changes of target are soft; at speed 2 a 0.02 s frame
    // covers 0.2 of the way.
    const engine::Color colour = engine::Color::Lerp(
        brakeWarningImg->color, target, engine::Time::deltaTime() * brakeWarningBlinkingSpeed * kBlinkColourRate);
    brakeWarningImg->color = colour;
    if (brakeWarningTxt) brakeWarningTxt->color = colour;
}

}  // namespace game
