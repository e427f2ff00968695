#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// An inert holder of a touch-rotation component of the scene.
class TouchArea : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> touchRotation;

    void Touching() {}
};

}  // namespace game
