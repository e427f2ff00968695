#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HUDController;

// Free mode: entering a terrain trigger fast costs the vehicle hit points; at none the run fails. It finds the
// HUD when it starts, with the other detectors, so a scene without one logs that once.
class CarCollider : public engine::Behaviour {
public:
    static constexpr float kHitSpeed = 5.0f;
    static constexpr int kHitDamage = 5;

    float HP = 100.0f;
    engine::Ref<HUDController> HUD;

    void ShouDaoDamage(int damage);
    void triggerEvent() {}
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
};

}  // namespace game
