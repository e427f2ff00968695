#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace game {

// Collects the points a FlyCam flies: its own object's transform first, then its children's, depth first.
class WaypointCam : public engine::Behaviour {
public:
    engine::Color WaypointsColor{1, 0, 0, 1};
    bool draw = true;

    // Shared by every instance; the last one to wake fills it, and it empties when that one goes with its scene.
    static std::vector<engine::Ref<engine::Transform>> waypoints;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Collect();
};

}  // namespace game
