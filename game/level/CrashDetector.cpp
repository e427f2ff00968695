#include "game/level/CrashDetector.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/HUDController.h"
#include "game/level/HudLookup.h"
#include "game/persistence/SaveController.h"

namespace game {
namespace {

constexpr const char* kTerrainName = "Terrain";
constexpr float kFullHp = 100.0f;

}  // namespace

void CrashDetector::Start() {
    HUD = FindHUD();
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetSpatialBlend(0.0f);
    crashSource_ = source;
}

bool CrashDetector::IsRolledOver(float z) { return (z > 240.0f && z < 285.0f) || (z > 75.0f && z < 180.0f); }

int CrashDetector::DamageFor(const engine::Vector3& v) {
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
    if (SaveController::car_hp < 0) SaveController::car_hp = 0;
    if (HUD && HUD->hp) HUD->hp->SetValue(static_cast<float>(SaveController::car_hp) / kFullHp);
    if (SaveController::car_hp <= 0 && HUD) HUD->ShowCrashScreen();
    if (crashSource_ && CrashSound) crashSource_->PlayOneShot(CrashSound, 1.0f);
}

}  // namespace game
