#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/demo/CustomizableCar.h"
#include "game/menus/widgets/Speedometer.h"

namespace game {

// The widget kit's showcase: test sliders and a toggle drive the speedometer, arrows and buttons pick one of
// the display cars, colour swatches repaint the shown one.
class DemoController : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> brakeWarningToggle;
    engine::Ref<engine::Slider> brakeWarningSlider;
    engine::Ref<engine::Slider> rpmTestSider;
    engine::Ref<engine::Slider> speedTestSider;
    engine::Ref<engine::Slider> gearTestSider;
    engine::Ref<Speedometer> speedometer;
    engine::Ref<engine::Text> carName;
    std::vector<engine::Ref<CustomizableCar>> customCars;

    // Bound to the arrows (-1, +1) and the car buttons.
    void ChangeCar(int increment);
    void SelectCar(int index);
    // Bound to the swatches: each active car takes the swatch's colour.
    void SetBodyColor(const engine::Image* image);
    void SetGlassColor(const engine::Image* image);
    void SetWheelsColor(const engine::Image* image);

protected:
    void Awake() override;

private:
    void ListenToSliders();
    void Show(int index);
    template <class Paint>
    void PaintActiveCars(const engine::Image* image, Paint paint);
};

}  // namespace game
