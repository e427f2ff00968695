#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// A flare the renderer draws over its object's light when the light's position is on screen.
class LensFlare : public Behaviour {
public:
    float brightness = 1.0f;
    Color color = Color::white;
    float fadeSpeed = 3.0f;
};

}  // namespace engine
