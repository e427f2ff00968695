#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps an object (a blob shadow) under a followed object: the target's position, heading and roll, with the
// shadow's own initial tilt.
class ShadowMover : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> dummyToFollow;
    float firstRotX = 0.0f;

    void setDummy(engine::Transform* dummy);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
