#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// An image effect on a camera's object: the window darkens the picture toward its corners after drawing the
// scene, while the component is enabled. Headless it is state only.
class Vignette : public Behaviour {
public:
    // 0 none … 1 corners fully `color`.
    float intensity = 0.45f;
    // Fraction of the half-diagonal that stays clear.
    float radius = 0.55f;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};

    // The enabled vignette of a camera's object, or null.
    static const Vignette* On(const Behaviour& camera);
};

}  // namespace engine
