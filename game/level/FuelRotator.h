#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Spins a fuel can while a camera sees it, and says how much fuel it gives.
class FuelRotator : public engine::Behaviour {
public:
    float coinSpeed = 6;
    bool canUpdate = false;
    engine::Ref<engine::Transform> coinTrans;
    // 0 or less: the level's default bonus.
    int fuelAmount = 0;

protected:
    void Start() override { coinTrans = transform(); }
    void FixedUpdate() override;
    void OnBecameVisible() override { canUpdate = true; }
    void OnBecameInvisible() override { canUpdate = false; }
};

}  // namespace game
