/*
 * In free mode, touching terrain at speed takes hit points from this component's own count,
 * updates the HUD bar and shows the crash screen once none are left. The speed is read from the
 * object tagged as the player, not from the collider that was touched.
 */
#include "game/level/CarCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/HUDController.h"
#include "game/level/HudLookup.h"
#include "game/persistence/SaveController.h"

namespace game {
namespace {

constexpr const char* kTerrainTag = "Terrain";
constexpr const char* kPlayerTag = "Player";
constexpr float kFullHp = 100.0f;

}  // namespace

void CarCollider::Start() { HUD = FindHUD(); }

void CarCollider::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kTerrainTag) || !SaveController::IsFreeMode()) return;
    engine::GameObject* player = engine::GameObject::FindWithTag(kPlayerTag);
    if (!player) {
        engine::Log::Info("无Tag： Player");
        return;
    }
    const auto* body = player->GetComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vector3 v = body->velocity();
    // Each horizontal axis is tested alone: (4, 0, 4) costs nothing, (6, 0, 0) costs 5, and
    // vertical speed is ignored.
    if (std::fabs(v.x) > kHitSpeed || std::fabs(v.z) > kHitSpeed) ShouDaoDamage(kHitDamage);
}

void CarCollider::ShouDaoDamage(int damage) {
    HP -= static_cast<float>(damage);
    if (HUD && HUD->hp) HUD->hp->SetValue(HP / kFullHp);
    if (HP <= 0.0f) {
        HP = 0.0f;
        if (HUD) HUD->ShowCrashScreen();
    }
}

}  // namespace game
