#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace game {

// An on-screen steering wheel: a horizontal drag from the press point steers from -1 to 1 and turns the wheel;
// released, it eases back to the middle.
class SteerengWheel : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    float steerRange = 100;
    float maxAngle = 90;
    engine::Ref<engine::RectTransform> rect;
    float angle = 0;
    float delta = 0;

    float steeingValue() const { return steering; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Press {
        int pointerId;
        float x;
    };

    float steering = 0;
    std::optional<Press> pressing;
};

}  // namespace game
