#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Terrain.h"

namespace game {

// On a camera: every terrain loaded at start is switched off while its box lies outside the view, and on
// again when it comes back.
class MultiTerrainBoost : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> MainCamera;
    std::vector<engine::Ref<engine::Terrain>> terrains;
    std::vector<engine::Bounds> bounds;
    std::vector<bool> active1;
    engine::GeometryUtility::Frustum planes;
    int count_terrain = 0;
    float distance = 0.0f;

    void calcBounds();
    void calcFrustrum();
    bool IsRenderedFrom(const engine::Bounds& box) const;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
