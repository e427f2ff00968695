/*
 * Turns pointer drags on a UI element into a steering angle. Start finds the element's rectangle,
 * hooks the pointer events and stores the centre. A press notes the starting angle, each drag adds
 * the change since the previous event, and a release lets Update run the angle back to zero.
 * Update also turns the element to match.
 */
#include "game/vehicle/kit/SteeringWheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/EventTrigger.h"
#include "engine/events/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Vector2;

// Closer than this to the centre, a touch's angle jumps too much to steer by.
constexpr float kDeadZonePixels = 20.0f;

}  // namespace

void SteeringWheel::Start() {
    if (!UI_Element) return;
    rectT = UI_Element->rectTransform();
    InitEventsSystem();
    UpdateRect();
}

void SteeringWheel::InitEventsSystem() {
    engine::GameObject* target = UI_Element->gameObject();
    auto* trigger = target->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = target->AddComponent<engine::EventTrigger>();
    engine::Ref<SteeringWheel> self(this);
    const auto forward = [self](void (SteeringWheel::*handler)(engine::PointerEventData&)) {
        return [self, handler](engine::PointerEventData& data) {
            // The trigger sits on the UI element's object, which can outlive this behaviour, so
            // the reference is tested at each event.
            if (self) (self.get()->*handler)(data);
        };
    };
    trigger->AddListener(engine::EventTriggerType::PointerDown, forward(&SteeringWheel::PressEvent), this);
    trigger->AddListener(engine::EventTriggerType::Drag, forward(&SteeringWheel::DragEvent), this);
    trigger->AddListener(engine::EventTriggerType::PointerUp, forward(&SteeringWheel::ReleaseEvent), this);
}

void SteeringWheel::UpdateRect() {
    if (!rectT) return;
    const auto corners = rectT->GetWorldCorners();
    const float x0 = corners[0].x, y0 = corners[0].y, x2 = corners[2].x, y2 = corners[2].y;
    // Midpoint of two opposite corners: (100, 50) and (300, 250) give (200, 150). It is a stored
    // value, so call this again after the element moves.
    centerPoint = Vector2(x0 + (x2 - x0) / 2.0f, y2 - (y2 - y0) / 2.0f);
}

float SteeringWheel::AngleTo(const Vector2& position) const {
    return Vector2::Angle(Vector2::up, position - centerPoint);
}

void SteeringWheel::PressEvent(engine::PointerEventData& eventData) {
    wheelBeingHeld = true;
    wheelPrevAngle = AngleTo(eventData.position);
}

void SteeringWheel::DragEvent(engine::PointerEventData& eventData) {
    const Vector2 position = eventData.position;
    const float a = AngleTo(position);
    if (Vector2::Distance(position, centerPoint) > kDeadZonePixels) {
        // On the right half, going from 80° to 90° is 10° clockwise.
        float delta = a - wheelPrevAngle;
        // The unsigned angle falls on the left half while the wheel turns clockwise.
        if (position.x <= centerPoint.x) delta = -delta;
        wheelAngle += delta;
    }
    wheelAngle = Mathf::Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    // Stored inside the dead zone too, so leaving it does not add the angle swept there.
    wheelPrevAngle = a;
}

void SteeringWheel::ReleaseEvent(engine::PointerEventData& eventData) {
    // Counts any movement since the last drag event before letting go.
    DragEvent(eventData);
    wheelBeingHeld = false;
}

void SteeringWheel::Update() {
    if (!wheelBeingHeld && !Mathf::Approximately(wheelAngle, 0.0f)) {
        const float step = wheelReleasedSpeed * engine::Time::deltaTime();
        // At 200° per second and a 0.02 s frame the step is 4°, so a remaining 3° goes straight to
        // zero without overshooting.
        wheelAngle = step > std::fabs(wheelAngle) ? 0.0f : Mathf::MoveTowards(wheelAngle, 0.0f, step);
    }
    if (rectT) rectT->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -wheelAngle));
}

}  // namespace game
