#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game::cam_zoom {

// The wheel zoom of the kit's look-at and free views: the wanted field of view steps with the scroll wheel
// within its limits and the camera's glides toward it.
struct Zoom {
    float minFov, maxFov, fovSensitivity, fovDamping;
};
void Apply(engine::Camera& camera, float& wantedFov, const Zoom& zoom, float dt);

// The numpad movement of those views: right, up and the horizontal forward of `self`, scaled by the axes
// "Sideways", "Upwards" and "Forwards".
engine::Vector3 Movement(const engine::Transform& self, float moveSpeed, float dt);

}  // namespace game::cam_zoom
