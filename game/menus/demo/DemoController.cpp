/*
 * Connects the test widgets to the speedometer and keeps one display car on show. Awake adds the
 * listeners first, then settles which car is visible. No index is stored: the shown car is found
 * each time from the objects' active flags, so stepping, direct selection and painting all depend
 * on Show leaving at most one car active.
 */
#include "game/menus/demo/DemoController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void DemoController::Awake() {
    ListenToSliders();
    // A step of 0 keeps the first active car, hides any others and fills in the name. With none
    // active, the search leaves -1, which wraps to the last car.
    ChangeCar(0);
}

void DemoController::ListenToSliders() {
    if (brakeWarningSlider)
        brakeWarningSlider->onValueChanged.AddListener(this, [this](float value) {
            // The speedometer is tested when the event arrives, not when the listener is added, so
            // it may be set or lost in between.
            if (speedometer) speedometer->brakeWarningBlinkingSpeed = value;
        });
    if (rpmTestSider)
        rpmTestSider->onValueChanged.AddListener(this, [this](float value) {
            if (speedometer) speedometer->SetValue01(value);
        });
    if (speedTestSider)
        speedTestSider->onValueChanged.AddListener(this, [this](float value) {
            // The cast drops the fraction, so 87.9 becomes 87.
            if (speedometer) speedometer->SetSpeed(static_cast<int>(value));
        });
    if (gearTestSider)
        gearTestSider->onValueChanged.AddListener(this, [this](float value) {
            if (speedometer) speedometer->SetGear(static_cast<int>(value));
        });
    if (brakeWarningToggle)
        brakeWarningToggle->onValueChanged.AddListener(this, [this](bool on) {
            if (!speedometer) return;
            if (on) {
                speedometer->StartBrakeWarning();
            } else {
                speedometer->StopBrakeWarning();
            }
        });
}

void DemoController::ChangeCar(int increment) {
    const int count = static_cast<int>(customCars.size());
    // Without cars there is nothing to step through (and the wrap below would never end).
    if (count == 0) return;
    int shown = -1;
    for (int i = 0; i < count; ++i) {
        const engine::Ref<CustomizableCar>& car = customCars[static_cast<std::size_t>(i)];
        if (car && car->gameObject()->activeSelf()) {
            shown = i;
            break;
        }
    }
    // The remainder keeps any increment in range in one step, as repeated wrapping would.
    int next = (shown + increment) % count;
    // In C++ the remainder of a negative number isn't positive. With three cars, stepping -1 from
    // car 0 gives -1, which becomes 2; stepping +1 from car 2 gives 0 at once.
    if (next < 0) next += count;
    Show(next);
}

void DemoController::SelectCar(int index) {
    // Unlike stepping, a direct choice doesn't wrap: an index out of range is logged and the shown
    // car stays.
    if (index < 0 || index >= static_cast<int>(customCars.size())) {
        engine::Log::Warning("DemoController has no car " + std::to_string(index));
        return;
    }
    Show(index);
}

// The index must be in range, which both callers ensure. If its entry is unset, no car is left
// showing and the old name remains.
void DemoController::Show(int index) {
    for (const engine::Ref<CustomizableCar>& car : customCars)
        if (car) car->gameObject()->SetActive(false);
    const engine::Ref<CustomizableCar>& car = customCars[static_cast<std::size_t>(index)];
    if (!car) return;
    car->gameObject()->SetActive(true);
    if (carName) carName->text = car->gameObject()->name;
}

// Shares the null check and the search for active cars among the three colour setters, which
// differ only in the call they pass in.
template <class Paint>
void DemoController::PaintActiveCars(const engine::Image* image, Paint paint) {
    if (!image) return;
    for (const engine::Ref<CustomizableCar>& car : customCars)
        if (car && car->gameObject()->activeSelf()) paint(*car, image->color);
}

void DemoController::SetBodyColor(const engine::Image* image) {
    PaintActiveCars(image, [](CustomizableCar& car, const engine::Color& color) { car.SetBodyColor(color); });
}

void DemoController::SetGlassColor(const engine::Image* image) {
    PaintActiveCars(image, [](CustomizableCar& car, const engine::Color& color) { car.SetGlassColor(color); });
}

void DemoController::SetWheelsColor(const engine::Image* image) {
    PaintActiveCars(image, [](CustomizableCar& car, const engine::Color& color) { car.SetWheelsColor(color); });
}

}  // namespace game
