#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HUDController;

// On a front-end B vehicle: a roll onto its side fails the run; outside level mode hard terrain impacts
// cost the free-mode hit points.
class CrashDetector : public engine::Behaviour {
public:
    static constexpr int kHardHit = 20;
    static constexpr int kSoftHit = 10;
    static constexpr float kHardHitSpeed = 1.8f;
    static constexpr float kSoftHitSpeed = 0.8f;

    float rotation = 0.0f;
    engine::Ref<HUDController> HUD;

    void UpdateHpBar();
    // True for a roll angle (0 … 360) that lies the vehicle on its side.
    static bool IsRolledOver(float z);
    // The hit points a terrain impact at this body velocity costs.
    static int DamageFor(const engine::Vector3& velocity);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    // The car's CarSound plays its CrashSound once at the main camera; without one, one warning.
    void PlayCrashSound();

    bool warnedNoSound_ = false;
};

}  // namespace game
