#pragma once
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine_test {

// The screen rectangle (pixels, as RectTransform::screenRect gives them) that the active mesh renderers under `model`
// cover as `camera` sees them; none when nothing under it is drawn in front of the camera.
std::optional<engine::Rect> ModelScreenRect(const engine::GameObject& model, const engine::Camera& camera);
// The same for a model on a turntable: what it can cover over a whole turn about the vertical axis through `axis`.
std::optional<engine::Rect> TurningModelScreenRect(const engine::GameObject& model, const engine::Camera& camera,
                                                   const engine::Vector3& axis);

}  // namespace engine_test
