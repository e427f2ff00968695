#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Spins a coin about its own vertical axis while a camera sees it. Coins start at staggered angles so that
// neighbours do not turn in step.
class Rotator : public engine::Behaviour {
public:
    static constexpr int kPhaseStep = 8;

    // Start angle of the next coin that starts, degrees; grows for the whole process.
    static inline int turnCount = 0;

    float coinSpeed = 6;
    bool canUpdate = false;
    engine::Ref<engine::Transform> coinTrans;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnBecameVisible() override { canUpdate = true; }
    void OnBecameInvisible() override { canUpdate = false; }
};

}  // namespace game
