#include "game/cameras/WaypointCam.h"

namespace game {

std::vector<engine::Ref<engine::Transform>> WaypointCam::waypoints;

void WaypointCam::Awake() { Collect(); }

// A list left from an unloaded scene would send a FlyCam of the next scene after points that are gone.
void WaypointCam::OnDestroy() {
    if (!waypoints.empty() && waypoints.front() == transform()) waypoints.clear();
}

void WaypointCam::Collect() {
    waypoints.clear();
    for (engine::Transform* point : GetComponentsInChildren<engine::Transform>()) waypoints.emplace_back(point);
}

}  // namespace game
