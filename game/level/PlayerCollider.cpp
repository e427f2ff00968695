/*
 * Tests the collider's own tag first and falls back to its attached body, so a collider without a
 * body is judged by its own tag alone.
 */
#include "game/level/PlayerCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

constexpr const char* kPlayerTag = "Player";

}  // namespace

bool IsPlayerCollider(const engine::Collider& collider) {
    if (collider.CompareTag(kPlayerTag)) return true;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    return body && body->CompareTag(kPlayerTag);
}

}  // namespace game
