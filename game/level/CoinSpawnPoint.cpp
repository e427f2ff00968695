/*
 * Creates the group once at this object's position, turned by the rotation field; this object's
 * own rotation is not used.
 */
#include "game/level/CoinSpawnPoint.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

namespace game {

void CoinSpawnPoint::Start() {
    if (!groupPrefab) {
        engine::Log::Error("CoinSpawnPoint \"" + name() + "\" has no coin group to place");
        return;
    }
    Object::Instantiate(groupPrefab, transform()->position(), engine::Quaternion::Euler(0.0f, rotation, 0.0f));
}

}  // namespace game
