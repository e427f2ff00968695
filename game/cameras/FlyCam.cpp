#include "game/cameras/FlyCam.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/cameras/WaypointCam.h"

namespace game {

void FlyCam::Update() {
    const auto& points = WaypointCam::waypoints;
    if (points.empty()) return;
    // The list belongs to whichever scene filled it last and may have shrunk since.
    const int count = static_cast<int>(points.size());
    if (currentWaypoint >= count) currentWaypoint = 0;
    const engine::Transform* point = points[static_cast<std::size_t>(currentWaypoint)].get();
    // A waypoint destroyed since is passed over.
    if (!point) {
        currentWaypoint = (currentWaypoint + 1) % count;
        return;
    }

    engine::Transform* self = transform();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 offset = self->InverseTransformPoint(point->position());
    const engine::Quaternion toward = engine::Quaternion::LookRotation(point->position() - self->position());
    self->SetRotation(engine::Quaternion::Slerp(self->rotation(), toward, dt * rotateSpeed));
    self->SetPosition(self->position() + self->forward() * moveSpeed * dt);
    if (offset.magnitude() < magnitudeMax) currentWaypoint = (currentWaypoint + 1) % count;
}

}  // namespace game
