/*
 * Rewrites the camera's vertical field of view from the current screen shape each time it runs.
 */
#include "game/menus/ui/CameraFit.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace game {

void CameraFit::Fit() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera || engine::Screen::height() <= 0) return;
    const float shape = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (shape >= referenceShape) {
        camera->fieldOfView = fieldOfView;
        return;
    }
    // The half width, tan of the half angle times the shape, stays fixed: 60 degrees at 16:9
    // become about 75.2 at 4:3.
    const float halfHeight = std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * referenceShape / shape;
    camera->fieldOfView = 2.0f * std::atan(halfHeight) * engine::Mathf::Rad2Deg;
}

}  // namespace game
