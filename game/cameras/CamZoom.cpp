/*
 * Reads the wheel and movement axes but keeps no state, so the caller must hold `wantedFov`
 * between frames.
 */
#include "game/cameras/CamZoom.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace game::cam_zoom {

using engine::Input;
using engine::Mathf;
using engine::Vector3;

void Apply(engine::Camera& camera, float& wantedFov, const Zoom& zoom, float dt) {
    // A positive wheel value narrows the view: at sensitivity 20, 0.1 takes 60 to 58.
    wantedFov =
        Mathf::Clamp(wantedFov - Input::GetAxis("Mouse ScrollWheel") * zoom.fovSensitivity, zoom.minFov, zoom.maxFov);
    camera.fieldOfView = Mathf::Lerp(camera.fieldOfView, wantedFov, zoom.fovDamping * dt);
}

Vector3 Movement(const engine::Transform& self, float moveSpeed, float dt) {
    Vector3 forward = self.forward();
    // Without the height, a tilted camera moves level, and normalizing gives it back its full
    // speed.
    forward.y = 0.0f;
    forward = forward.normalized();
    const Vector3 direction = self.right() * Input::GetAxis("Sideways") + self.up() * Input::GetAxis("Upwards") +
                              forward * Input::GetAxis("Forwards");
    return direction * (moveSpeed * dt);
}

}  // namespace game::cam_zoom
