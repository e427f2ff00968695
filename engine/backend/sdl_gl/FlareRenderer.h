#pragma once
#include "engine/backend/sdl_gl/Painter.h"

namespace engine {
class RenderWorld;
}

namespace engine::window {

// Glows over the lights that carry an enabled lens flare, seen by the main camera: a directional light's at the
// sun's place in the sky, another light's at its position. Nothing in between hides them.
class FlareRenderer {
public:
    static void Draw(Painter& painter, RenderWorld& world, float screenHeight);
};

}  // namespace engine::window
