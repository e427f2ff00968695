#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Orbits its object round a target as a pointer (the mouse's left button, or the first touch) drags across the
// screen: sideways turns the yaw, up and down the pitch, within limits. A drag that starts over a UI widget is
// left to the UI. The view eases toward the dragged angles and always looks at the target. While disabled it
// ignores the pointer and keeps its place.
class DragOrbitCamera : public Behaviour {
public:
    // Orbited point: the target's position plus targetOffset, or `pivot` without a target.
    Ref<Transform> target;
    Vector3 targetOffset;
    Vector3 pivot;
    float distance = 8.0f;
    // Metres the view slides along its own right and up axes: the target then sits off the screen's middle.
    Vector2 pan;
    // Degrees: yaw about the world's up (0 looks along +Z), pitch above the horizon.
    float yaw = 0.0f;
    float pitch = 20.0f;
    float minPitch = 5.0f;
    float maxPitch = 60.0f;
    float degreesPerPixel = 0.25f;
    // Per second; 0 follows the dragged angles at once.
    float smoothing = 10.0f;

    bool dragging() const { return dragging_; }
    float shownYaw() const { return shownYaw_; }
    float shownPitch() const { return shownPitch_; }
    // Puts the view on the wanted angles now.
    void Snap();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct PointerSample {
        bool held = false;
        bool pressedNow = false;
        int id = -1;
        Vector2 position;
    };
    static PointerSample SamplePointer();
    void FollowPointer();
    void Place();
    Vector3 orbitCenter() const;

    bool dragging_ = false;
    Vector2 last_;
    float shownYaw_ = 0.0f;
    float shownPitch_ = 0.0f;
};

}  // namespace engine
