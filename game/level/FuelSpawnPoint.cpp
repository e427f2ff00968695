/*
 * Start places one unrotated copy of the prefab at its own position, or logs an error without a
 * prefab.
 */
#include "game/level/FuelSpawnPoint.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

namespace game {

void FuelSpawnPoint::Start() {
    if (!fuelPrefab) {
        engine::Log::Error("FuelSpawnPoint \"" + name() + "\" has no fuel can to place");
        return;
    }
    Object::Instantiate(fuelPrefab, transform()->position(), engine::Quaternion::identity);
}

}  // namespace game
