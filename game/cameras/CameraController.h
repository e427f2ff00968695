#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// A showroom camera that orbits its target on a mouse or one-finger drag and zooms on a pinch; the turn keeps
// gliding after the drag and dies away with `dampening`.
class CameraController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    std::vector<engine::Vector3> cameraOrbitPositions;
    // Yaw rate, pitch rate (degrees per second) and zoom step.
    engine::Vector3 cursorVelocity;
    // Gains for the three.
    engine::Vector3 cursorSpeed;
    float targetDistance = 0;
    float distance = 0;
    float minDistance = 0;
    float maxDistance = 0;
    float zoomSpeed = 10;
    // Finger distance of the last two-finger frame, 0 when there was none.
    float _pinchDist = 0;
    // Decay rates of the yaw and the pitch rate.
    engine::Vector2 dampening;
    bool canMove = false;
    bool displayPlate = false;
    bool displayTire = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Steer(engine::Vector2 drag);
    void Pinch();
    void Turn(float dt);

    engine::Quaternion tireRotation;
    engine::Quaternion plateRotation;
    engine::Quaternion initialRotation;
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 lastMousePos;
};

}  // namespace game
