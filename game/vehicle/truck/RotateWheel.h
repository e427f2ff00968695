#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Copies another part's local rotation onto this one every frame (a wheel that turns with its twin).
class RotateWheel : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> followTran;

protected:
    void Update() override;
};

}  // namespace game
