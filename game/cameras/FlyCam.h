#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Flies its camera forward through WaypointCam's points in order, turning toward the next, round and round.
class FlyCam : public engine::Behaviour {
public:
    float rotateSpeed = 1;
    float moveSpeed = 10;
    // Closer than this, a waypoint counts as reached.
    float magnitudeMax = 10;

    int waypoint() const { return currentWaypoint; }

protected:
    void Update() override;

private:
    int currentWaypoint = 0;
};

}  // namespace game
