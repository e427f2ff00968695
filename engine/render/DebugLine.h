#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One line drawn in the scene by Debug::DrawLine, kept for the frame it was drawn in or for its duration.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color = Color::white;
    int frame = 0;
    double expires = 0.0;  // game time; lines with no duration last their frame
    bool depthTest = true;
};

}  // namespace engine
