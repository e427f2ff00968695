#pragma once
#include "engine/backend/sdl_gl/Painter.h"

namespace engine::window {

// The main camera's vignette image effect: after the scene, the picture darkens toward its edges in bands that
// grow denser outward, beyond the effect's clear radius.
class VignetteRenderer {
public:
    static void Draw(Painter& painter, float screenWidth, float screenHeight);
};

}  // namespace engine::window
