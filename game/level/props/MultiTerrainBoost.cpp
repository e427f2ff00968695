/*
 * Switches whole terrains on and off by testing their boxes against the camera's frustum. Start
 * collects the terrains and their boxes, and LateUpdate refreshes the planes and toggles those
 * whose visibility changed. Boxes are computed only when calcBounds runs, so a terrain that moves
 * afterwards is still tested at its old place.
 */
#include "game/level/props/MultiTerrainBoost.h"

#include "engine/assets/TerrainData.h"
#include "engine/core/GameObject.h"

namespace game {

void MultiTerrainBoost::Start() {
    MainCamera = GetComponent<engine::Camera>();
    terrains.clear();
    for (engine::Terrain* terrain : engine::GameObject::FindObjectsOfType<engine::Terrain>(true))
        terrains.emplace_back(terrain);
    // Index i means the same terrain in terrains, bounds and active1, so the three lists must keep
    // equal lengths.
    bounds.assign(terrains.size(), engine::Bounds());
    active1.assign(terrains.size(), true);
    calcBounds();
}

void MultiTerrainBoost::calcBounds() {
    for (std::size_t i = 0; i < terrains.size(); ++i) {
        const engine::Terrain* terrain = terrains[i].get();
        if (!terrain || !terrain->terrainData) continue;
        const engine::Vector3 size = terrain->terrainData->size();
        // Half the size is added to get from the terrain's corner to its centre: a corner at x 100
        // with width 500 gives 350.
        bounds[i] = engine::Bounds(terrain->GetPosition() + size * 0.5f, size);
        active1[i] = true;
    }
}

void MultiTerrainBoost::calcFrustrum() {
    if (MainCamera) planes = engine::GeometryUtility::CalculateFrustumPlanes(*MainCamera);
}

bool MultiTerrainBoost::IsRenderedFrom(const engine::Bounds& box) const {
    return engine::GeometryUtility::TestPlanesAABB(planes, box);
}

void MultiTerrainBoost::LateUpdate() {
    if (!MainCamera) return;
    // IsRenderedFrom reads the stored planes, so they must be refreshed before the loop.
    calcFrustrum();
    for (count_terrain = 0; count_terrain < static_cast<int>(terrains.size()); ++count_terrain) {
        const auto i = static_cast<std::size_t>(count_terrain);
        engine::Terrain* terrain = terrains[i].get();
        if (!terrain) continue;
        const bool seen = IsRenderedFrom(bounds[i]);
        if (!seen && active1[i]) {
            terrain->SetEnabled(false);
            active1[i] = false;
        } else if (seen && !active1[i]) {
            terrain->SetEnabled(true);
            active1[i] = true;
        }
    }
}

}  // namespace game
