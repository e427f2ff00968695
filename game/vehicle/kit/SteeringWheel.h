#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Graphic;
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace game {

// An on-screen steering wheel turned by dragging round its centre; released, it returns to the middle.
// Angles in degrees, positive clockwise (steering right).
class SteeringWheel : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> UI_Element;
    engine::Ref<engine::RectTransform> rectT;
    // Screen pixels.
    engine::Vector2 centerPoint;
    float maximumSteeringAngle = 200.0f;
    // Degrees per second back to the middle.
    float wheelReleasedSpeed = 200.0f;
    float wheelAngle = 0.0f;
    float wheelPrevAngle = 0.0f;
    bool wheelBeingHeld = false;

    // −1 … 1.
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }
    float GetAngle() const { return wheelAngle; }
    void PressEvent(engine::PointerEventData& eventData);
    void DragEvent(engine::PointerEventData& eventData);
    void ReleaseEvent(engine::PointerEventData& eventData);
    void InitEventsSystem();
    void UpdateRect();

protected:
    void Start() override;
    void Update() override;

private:
    float AngleTo(const engine::Vector2& position) const;
};

}  // namespace game
