#pragma once
#include <vector>

#include "content/frontb/FrontBLevels.h"
#include "engine/math/Vector3.h"
#include "tests/support/game/TruckDriver.h"

namespace game_test {

// What the kit-car test driver is given for a front-end B level: the road's corners and a point past the
// finish, so it keeps going through it; the centres of the bus stops' zones; and its speeds.
inline std::vector<engine::Vector3> FrontBRoute(const content::frontb::BLevel& level) {
    std::vector<engine::Vector3> points = level.road.Waypoints();
    points.erase(points.begin());
    const engine::Vector3 end = level.road.PointAt(level.length());
    points.push_back(end + (end - level.road.PointAt(level.length() - 1.0f)) * 30.0f);
    return points;
}

inline std::vector<engine::Vector3> FrontBStops(const content::frontb::BLevel& level) {
    std::vector<engine::Vector3> stops;
    for (float at : level.busStops) stops.push_back(level.road.PointAt(at * level.length()));
    return stops;
}

inline TruckDriver::Settings FrontBDriverSettings() {
    TruckDriver::Settings settings;
    settings.cruiseSpeed = 12.0f;
    settings.cornerSpeed = 6.0f;
    return settings;
}

}  // namespace game_test
