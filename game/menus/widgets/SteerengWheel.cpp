/*
 * Turns the drag of one pointer into a steering value. The press handlers only note or drop which
 * pointer holds the wheel and where it went down; Update reads that pointer's current position,
 * derives steering and angle from it, and rotates the rect part of the way there.
 */
#include "game/menus/widgets/SteerengWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventSystem.h"

namespace game {

namespace {

constexpr float kReturnRate = 5.0f;

}  // namespace

void SteerengWheel::Awake() { rect = dynamic_cast<engine::RectTransform*>(transform()); }

void SteerengWheel::OnPointerDown(engine::PointerEventData& eventData) {
    pressing = Press{eventData.pointerId, eventData.position.x};
}

void SteerengWheel::OnPointerUp(engine::PointerEventData& eventData) {
    // Another finger lifting must not end the press that holds the wheel.
    if (pressing && pressing->pointerId == eventData.pointerId) pressing.reset();
}

void SteerengWheel::Update() {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::PointerEventData* pointer = pressing && events ? events->pointer(pressing->pointerId) : nullptr;
    if (pointer) {
        delta = pointer->position.x - pressing->x;
        // With a range of 100, a drag of 50 gives 0.75 and so a steering of 0.5; a maxAngle of 90
        // makes that 45 degrees.
        steering = -1.0f + 2.0f * engine::Mathf::InverseLerp(-steerRange, steerRange, delta);
    } else {
        // Also reached when the event system no longer reports the pointer, so a missed release
        // cannot keep the wheel turned.
        pressing.reset();
        steering = 0.0f;
    }
    angle = engine::Mathf::Lerp(-maxAngle, maxAngle, (steering + 1.0f) * 0.5f);
    if (!rect) return;
    const engine::Quaternion wanted = engine::Quaternion::Euler(0.0f, 0.0f, -angle);
    rect->SetLocalRotation(
        engine::Quaternion::Lerp(rect->localRotation(), wanted, engine::Time::deltaTime() * kReturnRate));
}

}  // namespace game
