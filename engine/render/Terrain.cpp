/*
 * Registers terrains with the render world while they are enabled, finds the active ones there and
 * samples their height. Without a render world the list is empty and activeTerrain() gives null.
 */
#include "engine/render/Terrain.h"

#include "engine/assets/TerrainData.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Terrain* Terrain::activeTerrain() {
    const auto all = activeTerrains();
    return all.empty() ? nullptr : all.front();
}

std::vector<Terrain*> Terrain::activeTerrains() {
    RenderWorld* world = RenderWorld::Find();
    if (!world) return {};
    auto terrains = world->terrains();
    std::erase_if(terrains, [](const Terrain* t) { return !t->isActiveAndEnabled(); });
    return terrains;
}

Vector3 Terrain::GetPosition() const { return transform()->position(); }

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    if (!terrainData) return 0.0f;
    const Vector3 local = worldPosition - GetPosition();
    const Vector3& size = terrainData->size();
    // Turns the offset into a fraction of the terrain's size: 50 units in on a 200-unit side gives
    // 0.25. A side of zero size gives 0 instead of a division by zero.
    const float nx = size.x > 0.0f ? local.x / size.x : 0.0f;
    const float nz = size.z > 0.0f ? local.z / size.z : 0.0f;
    return terrainData->GetInterpolatedHeight(nx, nz);
}

void Terrain::OnEnable() { RenderWorld::Current().Add(*this); }

void Terrain::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find()) world->Remove(*this);
}

}  // namespace engine
