#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Lines drawn in the 3D scene for the renderer, kept for the current frame (or `duration` seconds of game
// time). Ignored when no Runtime exists.
class Debug {
public:
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white,
                         float duration = 0.0f, bool depthTest = true);
    // From start to start + direction (the direction's length is the line's).
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white,
                        float duration = 0.0f, bool depthTest = true);
};

}  // namespace engine
