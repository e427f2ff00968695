/*
 * Watches a car for two kinds of failure: its roll angle each frame, and its speed when it hits
 * the object named as the terrain. Damage goes to the hit points in SaveController, not to this
 * component, so a replacement car carries on with what is left. At zero the crash screen is shown.
 */
#include "game/level/CrashDetector.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/level/HUDController.h"
#include "game/level/HudLookup.h"
#include "game/persistence/SaveController.h"
#include "game/vehicle/kit/CarSound.h"
#include "game/vehicle/kit/CarVisuals.h"

namespace game {
namespace {

constexpr const char* kTerrainName = "Terrain";
constexpr float kFullHp = 100.0f;

}  // namespace

void CrashDetector::Start() {
    HUD = FindHUD();
    auto* visuals = GetComponent<CarVisuals>();
    if (!visuals) return;
    // The wheel visuals hold still while front-end B changes the car, and a rigid object hit ends the run.
    visuals->visualsPaused = [] { return SaveController::IsChangeCarState(); };
    // CarVisuals keeps this callback, so it holds a reference that is tested on each call. The
    // result is true just when the crash screen was requested.
    visuals->rigidObjectCrash = [self = engine::Ref<CrashDetector>(this)] {
        if (!self || !self->HUD) return false;
        self->HUD->ShowCrashScreen();
        return true;
    };
}

// The bounds are exclusive: 90 and 270 count as rolled over, while 60, 200 and 300 do not.
bool CrashDetector::IsRolledOver(float z) { return (z > 240.0f && z < 285.0f) || (z > 75.0f && z < 180.0f); }

int CrashDetector::DamageFor(const engine::Vector3& v) {
    // The hard limit must be tested first, because a hard hit passes the soft limit too. For
    // example, (2, 0, 0) costs 20, (1, 0, 1) costs 10 and (0.5, 9, 0.5) costs nothing, as vertical
    // speed is not considered.
    if (std::fabs(v.x) > kHardHitSpeed || std::fabs(v.z) > kHardHitSpeed) return kHardHit;
    if (std::fabs(v.x) > kSoftHitSpeed || std::fabs(v.z) > kSoftHitSpeed) return kSoftHit;
    return 0;
}

void CrashDetector::Update() {
    rotation = transform()->eulerAngles().z;
    if (IsRolledOver(rotation) && HUD) HUD->ShowCrashScreen();
}

void CrashDetector::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->name != kTerrainName) return;
    // The first terrain contact after a reset uses up the flag and costs nothing. This comes
    // before the mode test, so the flag is cleared in level mode too.
    if (HUDController::IsReseting) {
        HUDController::IsReseting = false;
        return;
    }
    if (SaveController::IsLevelMode()) return;
    const auto* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    const int damage = DamageFor(body->velocity());
    if (damage == 0) return;
    SaveController::car_hp -= damage;
    UpdateHpBar();
}

void CrashDetector::UpdateHpBar() {
    // Clamped before the bar is set: 10 points less a hit of 20 shows as 0, not as -0.1.
    if (SaveController::car_hp < 0) SaveController::car_hp = 0;
    if (HUD && HUD->hp) HUD->hp->SetValue(static_cast<float>(SaveController::car_hp) / kFullHp);
    if (SaveController::car_hp <= 0 && HUD) HUD->ShowCrashScreen();
    PlayCrashSound();
}

void CrashDetector::PlayCrashSound() {
    auto* sound = GetComponent<CarSound>();
    if (!sound) {
        if (!warnedNoSound_) engine::Log::Warning("CrashDetector on '" + gameObject()->name + "' has no CarSound");
        warnedNoSound_ = true;
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    sound->PlayOneTime(sound->CrashSound, camera ? camera->transform()->position() : transform()->position(), 1.0f);
}

}  // namespace game
