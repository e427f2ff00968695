#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace game {

// Slides a switch's knob between its off and on places when its toggle changes.
class ToggleSlider : public engine::Behaviour {
public:
    engine::Vector2 disabledPosition;
    engine::Vector2 enabledPosition;
    engine::Ref<engine::RectTransform> graphic;
    engine::Ref<engine::Toggle> toggle;

    void OnValueChanged(bool isOn);

protected:
    void Awake() override;

private:
    engine::Routine MoveKnob(engine::Vector2 target);

    engine::RoutineHandle move;
};

}  // namespace game
