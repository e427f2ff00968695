#include "content/frontb/FrontBLevels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace content::frontb {
namespace {

using engine::Mathf;

constexpr float kLegLength = 40.0f;
constexpr int kFewestLegs = 8;
constexpr int kLegVariety = 7;
constexpr float kLeastTurn = 10.0f;
constexpr float kMostTurn = 32.0f;
// The road never bends back on itself: its heading stays this close to where it set out.
constexpr float kMostHeadingDrift = 95.0f;
constexpr float kFlatEnds = 25.0f;

// Levels that share a route object share their road (the route table shows one route on both).
int CourseOf(int level) {
    switch (level) {
        case 8: return 3;
        case 16: return 11;
        case 23: return 18;
        default: return level;
    }
}

// A small deterministic source so the roads stay the same from build to build.
class Dice {
public:
    explicit Dice(int seed) : state_(static_cast<std::uint32_t>(seed) * 2654435761u + 12345u) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};

LevelDefinition Road(int course) {
    Dice dice(course + 1);
    const int legs = kFewestLegs + course % kLegVariety;
    const float most = std::min(kMostTurn, kLeastTurn + static_cast<float>(course));
    std::vector<float> turns{0.0f};
    float drift = 0.0f;
    for (int leg = 1; leg < legs; ++leg) {
        float turn = std::round((dice.Next() * 2.0f - 1.0f) * most / 5.0f) * 5.0f;
        if (std::fabs(drift + turn) > kMostHeadingDrift) turn = -turn;
        drift += turn;
        turns.push_back(turn);
    }
    LevelDefinition road{};
    road.start = {0.0f, 0.0f};
    road.heading = 0.0f;
    road.legLength = kLegLength;
    road.turns = std::move(turns);
    return road;
}

std::vector<float> Spread(int count, float from, float to) {
    std::vector<float> at;
    at.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        at.push_back(count == 1 ? (from + to) * 0.5f
                                : Mathf::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count - 1)));
    return at;
}

BLevel Make(int level) {
    const float hard = static_cast<float>(level) / static_cast<float>(kLevelCount - 1);
    // Levels on one road share its rise and fall too, so one route object lies on both.
    const int course = CourseOf(level);
    BLevel b{};
    b.road = Road(course);
    b.rise = Mathf::Lerp(1.0f, 4.0f, static_cast<float>(course) / static_cast<float>(kLevelCount - 1));
    b.riseWave = 170.0f + 10.0f * static_cast<float>(course % 4);
    b.hills = Mathf::Lerp(4.0f, 12.0f, hard);
    b.groundSeed = level;
    b.cargo = level % 3 == 1 ? 1 + level / 15 : 0;
    b.checkpoints = Spread(3 + level / 8, 0.2f, 0.8f);
    if (level % 5 == 2) b.busStops = Spread(2 + level / 12, 0.3f, 0.75f);
    b.rocks = Spread(2 + level / 4, 0.12f, 0.88f);
    b.lift = level % 4 == 0 ? 0.45f : 0.0f;
    b.shaker = level % 4 == 2 ? 0.6f : 0.0f;
    return b;
}

}  // namespace

const std::vector<BLevel>& Levels() {
    static const std::vector<BLevel> levels = [] {
        std::vector<BLevel> all;
        all.reserve(kLevelCount);
        for (int i = 0; i < kLevelCount; ++i) all.push_back(Make(i));
        return all;
    }();
    return levels;
}

float RoadRise(const BLevel& level, float distance) {
    const float length = level.length();
    // Flat at both ends, easing into the waves.
    const float fade = std::min(
        Mathf::SmoothStep(0.0f, 1.0f, Mathf::InverseLerp(kFlatEnds, 2.0f * kFlatEnds, distance)),
        Mathf::SmoothStep(0.0f, 1.0f, Mathf::InverseLerp(length - kFlatEnds, length - 2.0f * kFlatEnds, distance)));
    const float phase = 2.0f * Mathf::PI * (distance - kFlatEnds) / level.riseWave;
    return level.rise * (1.0f - std::cos(phase)) * fade;
}

}  // namespace content::frontb
