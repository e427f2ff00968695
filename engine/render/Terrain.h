#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class TerrainData;

// Draws a TerrainData with its corner at the object's position (terrains are neither rotated nor scaled).
class Terrain : public Behaviour {
public:
    std::shared_ptr<TerrainData> terrainData;

    // The first enabled terrain, or null.
    static Terrain* activeTerrain();
    static std::vector<Terrain*> activeTerrains();

    Vector3 GetPosition() const;
    // The surface height under a world position, measured from the terrain's own base (its position's y), as
    // the classic terrain API does; positions beyond the edges take the edge. 0 without data.
    float SampleHeight(const Vector3& worldPosition) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
