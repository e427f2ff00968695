#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// A dial: needle angle from a 0..1 value, speed and gear texts and a blinking brake warning.
class Speedometer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> speedTxt;
    engine::Ref<engine::Text> gearTxt;
    engine::Ref<engine::Text> brakeWarningTxt;
    engine::Ref<engine::Image> brakeWarningImg;
    engine::Ref<engine::RectTransform> arrow;
    float minAngle = 0;
    float maxAngle = 0;
    bool warningBlinking = false;
    float brakeWarningBlinkingSpeed = 0;

    float Value01() const { return value01; }
    void SetValue01(float value);
    void SetSpeed(int speed);
    void SetGear(int gear);
    void StartBrakeWarning() { warningBlinking = true; }
    void StopBrakeWarning();

protected:
    void Update() override;

private:
    float value01 = 0;
};

}  // namespace game
