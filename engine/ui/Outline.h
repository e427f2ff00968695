#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A rim drawn around the text on the same object, so that it reads over a pale sky and a dark ground alike. The
// rim's alpha is multiplied by the text's, so it fades with it.
class Outline : public Behaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    // Reach of the rim along x and y in the text's own units (canvas units under a scaled canvas).
    Vector2 effectDistance{1.0f, -1.0f};
};

}  // namespace engine
