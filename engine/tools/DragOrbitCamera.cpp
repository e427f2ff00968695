/*
 * Turns pointer drags into wanted yaw and pitch, then eases the shown angles toward them and
 * places the object. Each LateUpdate reads the pointer first, then moves the shown angles, then
 * calls Place, so a drag takes effect in the same frame. Snap skips the easing by copying the
 * wanted angles straight over.
 */
#include "engine/tools/DragOrbitCamera.h"

#include "engine/core/Time.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventSystem.h"

namespace engine {

DragOrbitCamera::PointerSample DragOrbitCamera::SamplePointer() {
    PointerSample sample;
    // While any touch exists the mouse is not read, so the two cannot mix within one sample.
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        sample.held = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        sample.pressedNow = touch.phase == TouchPhase::Began;
        sample.id = touch.fingerId;
        sample.position = touch.position;
        return sample;
    }
    const Vector3 mouse = Input::mousePosition();
    sample.held = Input::GetMouseButton(0);
    sample.pressedNow = Input::GetMouseButtonDown(0);
    sample.id = PointerEventData::kMousePointerId;
    sample.position = {mouse.x, mouse.y};
    return sample;
}

void DragOrbitCamera::Start() { Snap(); }

void DragOrbitCamera::OnDisable() { dragging_ = false; }

void DragOrbitCamera::Snap() {
    pitch = Mathf::Clamp(pitch, minPitch, maxPitch);
    shownYaw_ = yaw;
    shownPitch_ = pitch;
    Place();
}

void DragOrbitCamera::FollowPointer() {
    const PointerSample pointer = SamplePointer();
    if (!pointer.held) {
        dragging_ = false;
        return;
    }
    if (pointer.pressedNow) {
        const EventSystem* events = EventSystem::current();
        // Decided once, at the press: a drag begun over a widget stays ignored until the next
        // press, even if the pointer leaves the widget.
        dragging_ = !(events && events->IsPointerOverGameObject(pointer.id));
        last_ = pointer.position;
        return;
    }
    if (!dragging_) return;
    const Vector2 moved = pointer.position - last_;
    last_ = pointer.position;
    // With the default 0.25 degrees per pixel, 80 pixels to the right from 350 gives 370, which
    // wraps to 10. Moving the pointer up lowers the pitch.
    yaw = Mathf::Repeat(yaw + moved.x * degreesPerPixel, 360.0f);
    pitch = Mathf::Clamp(pitch - moved.y * degreesPerPixel, minPitch, maxPitch);
}

void DragOrbitCamera::LateUpdate() {
    FollowPointer();
    // The share of the remaining angle covered this frame: 0.02 s at smoothing 10 gives 0.2. A
    // step of 1 lands on the wanted angles.
    const float step = smoothing > 0.0f ? Time::deltaTime() * smoothing : 1.0f;
    // Yaw needs the angle form because it wraps: from 350 to 10 it turns 20 degrees forward, not
    // 340 back.
    shownYaw_ = Mathf::LerpAngle(shownYaw_, yaw, step);
    shownPitch_ = Mathf::Lerp(shownPitch_, pitch, step);
    Place();
}

Vector3 DragOrbitCamera::orbitCenter() const { return target ? target->position() + targetOffset : pivot; }

void DragOrbitCamera::Place() {
    const Quaternion turn = Quaternion::Euler(shownPitch_, shownYaw_, 0.0f);
    const Vector3 center = orbitCenter();
    const Vector3 slide = turn * Vector3::right * pan.x + turn * Vector3::up * pan.y;
    // Steps back from the centre along the view direction. The slide shifts the position but
    // leaves the rotation alone.
    transform()->SetPositionAndRotation(center - turn * Vector3::forward * distance + slide, turn);
}

}  // namespace engine
