/*
 * Holds the levels as a fixed table and answers questions about their roads. A road is stored only
 * as a start, a heading, a leg length and a list of turns; corners, headings and points are worked
 * out from these at each call. WalkCorners does the walking for both Waypoints and PointAt, so the
 * two agree on where the corners lie. The other functions read the same table, and a level's place
 * in it is its index everywhere.
 */
#include "content/levels/LevelTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace content {
namespace {

// Each track holds four levels, one in each quarter of its ground; a level's start and finish share its index.
LevelDefinition Level(int trackNo, int point, engine::Vector2 start, float heading, float legLength,
                      std::vector<float> turns, std::vector<RoughStretch> rough, std::vector<FuelCanPlacement> cans,
                      StarTimes stars) {
    // The values follow the order of LevelDefinition's members. `point` is given twice, as the
    // spawn point and as the spawn level. Swapping two members of the same type would still
    // compile, so keep the order in step.
    return {trackNo,          point,          point, stars, start, heading, legLength, std::move(turns),
            std::move(rough), std::move(cans)};
}

// A unit vector on the ground: heading 0 gives +z and 90 gives +x, so a larger heading turns to
// the right.
engine::Vector3 Direction(float heading) {
    const float radians = heading * engine::Mathf::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

// The route's corners from the start through `legs` legs, each leg turned and added in order.
template <class Visit>
void WalkCorners(const LevelDefinition& level, std::size_t legs, Visit visit) {
    // The start's second number is the world z, not a height.
    engine::Vector3 corner{level.start.x, 0.0f, level.start.y};
    visit(corner);
    float direction = level.heading;
    for (std::size_t i = 0; i < legs; ++i) {
        // The turn comes before the leg is laid, so turns[0] bends the first leg itself. `visit`
        // runs legs + 1 times, the start included, and `legs` must not be larger than the number
        // of turns.
        direction += level.turns[i];
        corner = corner + Direction(direction) * level.legLength;
        visit(corner);
    }
}

}  // namespace

// The table is built once, at the first call, and the reference stays valid afterwards. The rows
// go by track and then by point, so Level(3, 2) has index 2 * 4 + 2 = 10; moving a row changes the
// indices. In the first row 8 legs of 40 m make 320 m, so its washboard runs from 112 m to 160 m
// and its first can lies at 134.4 m.
const std::vector<LevelDefinition>& Levels() {
    // Level(track, start and finish index, start x and z, heading, leg length, each leg's turn, washboard
    // stretches, fuel cans, star times for one, two and three stars). The star times come from measured drives:
    // tests/e2e/AllLevelsTest.cpp says how.
    static const std::vector<LevelDefinition> levels = {
        Level(1, 0, {104, 327}, 135, 40.0f, {0, 10, 5, -15, -5, 0, 0, 20}, {{0.35f, 0.5f, 0.060f}},
              {{0.42f, 0}, {0.72f, 30}}, {37.0f, 29.0f, 20.0f}),
        Level(1, 1, {585, 103}, 45, 38.3f, {0, 15, -20, -15, 0, -5, -20, 5, 15}, {{0.35f, 0.5f, 0.072f}}, {{0.55f, 0}},
              {41.0f, 31.0f, 22.0f}),
        Level(1, 2, {441, 600}, 300, 41.1f, {0, -5, 0, 0, 15, -20, -15, 10, 15}, {{0.35f, 0.5f, 0.084f}}, {{0.55f, 0}},
              {44.0f, 34.0f, 24.0f}),
        Level(1, 3, {725, 901}, 120, 39.5f, {0, 20, 0, 20, -10, 15, -15, -15, 0, 10}, {{0.35f, 0.5f, 0.096f}},
              {{0.55f, 0}}, {47.0f, 36.0f, 26.0f}),
        Level(2, 0, {72, 140}, 45, 42.0f, {0, 5, 25, 0, -10, 20, 10, -20, -5, 0}, {{0.35f, 0.5f, 0.108f}}, {{0.55f, 0}},
              {53.0f, 41.0f, 29.0f}),
        Level(2, 1, {785, 65}, 300, 40.5f, {0, -15, 25, 25, 5, 15, 5, 10, 10, 25, 20}, {{0.35f, 0.5f, 0.120f}},
              {{0.55f, 0}}, {54.0f, 41.0f, 30.0f}),
        Level(2, 2, {77, 945}, 90, 39.2f, {0, 10, 10, 10, -5, -15, 10, 15, 15, 20, 25, 25}, {{0.35f, 0.5f, 0.132f}},
              {{0.55f, 0}}, {58.0f, 44.0f, 32.0f}),
        Level(2, 3, {908, 563}, 300, 41.2f, {0, 20, -5, 25, 5, -5, 0, -20, 5, -5, -10, -15}, {{0.35f, 0.5f, 0.144f}},
              {{0.55f, 0}}, {59.0f, 45.0f, 32.0f}),
        Level(3, 0, {88, 68}, 30, 40.0f, {0, 15, 0, -5, 10, 30, -15, 0, -10, -10, 20, -30, -30},
              {{0.35f, 0.5f, 0.156f}}, {{0.55f, 0}}, {64.0f, 50.0f, 36.0f}),
        Level(3, 1, {961, 75}, 330, 38.9f, {0, 20, 15, -15, -15, -25, -10, -25, 5, -5, -30, -25, 30, -10},
              {{0.35f, 0.5f, 0.168f}}, {{0.55f, 0}}, {68.0f, 52.0f, 38.0f}),
        Level(3, 2, {184, 604}, 300, 40.7f, {0, 0, 20, 25, 15, 10, -20, 30, 20, 30, 5, 15, -20, 20},
              {{0.3f, 0.42f, 0.180f}, {0.68f, 0.8f, 0.180f}}, {{0.55f, 0}}, {70.0f, 54.0f, 39.0f}),
        Level(3, 3, {788, 566}, 0, 39.7f, {0, 15, 30, 5, -20, -25, -20, -30, -5, -30, -20, -25, -10, 30, 10},
              {{0.3f, 0.42f, 0.192f}, {0.68f, 0.8f, 0.192f}}, {{0.55f, 0}}, {74.0f, 57.0f, 41.0f}),
        Level(4, 0, {111, 126}, 345, 38.8f, {0, -10, 25, 25, 5, 10, 15, 30, 10, 20, 30, -15, -30, 15, 30, 0},
              {{0.3f, 0.42f, 0.204f}, {0.68f, 0.8f, 0.204f}}, {{0.55f, 0}}, {79.0f, 61.0f, 44.0f}),
        Level(4, 1, {824, 296}, 330, 40.3f, {0, 0, -15, -10, -30, -15, -25, -30, -35, 10, -25, -20, -20, 30, -25, -15},
              {{0.3f, 0.42f, 0.216f}, {0.68f, 0.8f, 0.216f}}, {{0.55f, 0}}, {80.0f, 61.0f, 44.0f}),
        Level(4, 2, {65, 801}, 135, 39.4f, {0, 35, -10, 0, -15, -25, -25, -35, -35, -30, 15, -10, 0, -30, 20, 30, -10},
              {{0.3f, 0.42f, 0.228f}, {0.68f, 0.8f, 0.228f}}, {{0.4f, 30}, {0.72f, 30}}, {92.0f, 71.0f, 51.0f}),
        Level(4, 3, {942, 925}, 270, 40.9f, {0, 35, -25, -20, 10, -20, -35, -30, -10, 0, 0, -35, -35, -35, -20, 0, 10},
              {{0.3f, 0.42f, 0.240f}, {0.68f, 0.8f, 0.240f}}, {{0.4f, 30}, {0.72f, 30}}, {89.0f, 68.0f, 50.0f}),
        Level(5, 0, {61, 436}, 180, 40.0f, {0, -25, 5, 15, 0, -5, -30, 5, -25, -25, -15, -35, -20, -40, -30, 5, 0, -5},
              {{0.3f, 0.42f, 0.252f}, {0.68f, 0.8f, 0.252f}}, {{0.4f, 30}, {0.72f, 30}}, {92.0f, 71.0f, 52.0f}),
        Level(5, 1, {889, 181}, 270, 39.2f, {0, -40, -25, 30, 5, 35, 35, 35, 30, 0, 5, 15, -15, 20, 40, -40, 5, 10, 15},
              {{0.3f, 0.42f, 0.264f}, {0.68f, 0.8f, 0.264f}}, {{0.4f, 30}, {0.72f, 30}}, {107.0f, 82.0f, 60.0f}),
        Level(5, 2, {285, 739}, 315, 40.5f,
              {0, -35, 5, -35, -15, -10, -15, -40, -35, -10, -35, 5, -30, -10, 20, -15, -5, -25, -20},
              {{0.3f, 0.42f, 0.276f}, {0.68f, 0.8f, 0.276f}}, {{0.4f, 30}, {0.72f, 30}}, {100.0f, 77.0f, 56.0f}),
        Level(5, 3, {604, 844}, 135, 39.8f,
              {0, -35, -15, 0, -10, 30, 0, 10, 15, 35, 0, 15, 30, 35, 5, 40, -35, 15, 40, -15},
              {{0.3f, 0.42f, 0.288f}, {0.68f, 0.8f, 0.288f}}, {{0.4f, 30}, {0.72f, 30}}, {101.0f, 77.0f, 56.0f}),
    };
    return levels;
}

// One point more than there are legs: 8 turns give 9 points, from the start to the finish.
std::vector<engine::Vector3> LevelDefinition::Waypoints() const {
    std::vector<engine::Vector3> points;
    points.reserve(turns.size() + 1);
    WalkCorners(*this, turns.size(), [&](const engine::Vector3& corner) { points.push_back(corner); });
    return points;
}

// Adds up the turns through the leg that holds the distance. On the first level 100 m falls in leg
// 2, so the heading is 135 + 0 + 10 + 5 = 150. A distance exactly on a corner takes the next leg.
// The sum is not brought back under 360, which the sine and cosine don't mind.
float LevelDefinition::HeadingAt(float distance) const {
    float direction = heading;
    const int legs = static_cast<int>(turns.size());
    // A distance before the start counts as the first leg and one past the finish as the last.
    const int leg = engine::Mathf::Clamp(static_cast<int>(distance / legLength), 0, legs - 1);
    for (int i = 0; i <= leg; ++i) direction += turns[static_cast<std::size_t>(i)];
    return direction;
}

engine::Vector3 LevelDefinition::PointAt(float distance) const {
    const int legs = static_cast<int>(turns.size());
    // Distances off the route give the start or the finish. At 320 m on the first level the leg is
    // held at 7, and 320 - 280 = 40 m along it is the finish.
    const float clamped = engine::Mathf::Clamp(distance, 0.0f, routeLength());
    const int leg = engine::Mathf::Clamp(static_cast<int>(clamped / legLength), 0, legs - 1);
    const float along = clamped - legLength * static_cast<float>(leg);
    // Only the corners up to this leg's start: shaping a track asks for thousands of points.
    engine::Vector3 legStart;
    // Each corner overwrites the one before, so the last one visited, the start of this leg,
    // remains. Leg 0 still visits the level's start.
    WalkCorners(*this, static_cast<std::size_t>(std::max(leg, 0)),
                [&](const engine::Vector3& corner) { legStart = corner; });
    // HeadingAt finds the leg from the same clamped distance in the same way, so the direction
    // belongs to the leg that starts at legStart.
    return legStart + Direction(HeadingAt(clamped)) * along;
}

// One record per level in the table's order, so a level index fits both lists.
std::vector<game::LevelRecord> LevelRecords() {
    std::vector<game::LevelRecord> records;
    for (const LevelDefinition& level : Levels())
        records.push_back({level.trackNo, level.spawnPoint, level.spawnLevel, level.stars.timeTo1Stars,
                           level.stars.timeTo2Stars, level.stars.timeTo3Stars});
    return records;
}

// Tracks count from 1: track 2 gives 4, 5, 6 and 7. A track without levels gives an empty list.
std::vector<int> LevelsOnTrack(int trackNo) {
    std::vector<int> found;
    const std::vector<LevelDefinition>& levels = Levels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].trackNo == trackNo) found.push_back(static_cast<int>(i));
    return found;
}

}  // namespace content
