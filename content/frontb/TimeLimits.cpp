/*
 * Turns a table of measured drives into per-level time limits, one set for each margin. The limits
 * are worked out anew on each call, so a changed measurement or margin reaches both sets.
 */
#include "content/frontb/TimeLimits.h"

#include <cmath>

namespace content::frontb {
namespace {

constexpr float kRounding = 5.0f;

std::array<float, kLevelCount> LimitsWith(float margin) {
    std::array<float, kLevelCount> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = TimeLimit(MeasuredDrives()[i], margin);
    return limits;
}

}  // namespace

const std::array<float, kLevelCount>& MeasuredDrives() {
    // One entry per level, in level order; a missing one would count as 0 s and give a limit of 0.
    static constexpr std::array<float, kLevelCount> kDrives = {
        26.44f, 29.88f, 52.82f, 36.42f, 39.84f, 43.02f, 46.34f, 48.10f, 36.42f, 33.10f,
        36.54f, 39.74f, 72.30f, 46.48f, 26.40f, 29.62f, 40.00f, 61.26f, 39.76f, 43.36f,
        46.38f, 26.48f, 62.60f, 39.76f, 36.40f, 39.78f, 42.98f, 77.96f, 26.56f, 29.70f,
    };
    return kDrives;
}

// 26.44 s × 1.5 = 39.66 s becomes 40 s.
float TimeLimit(float drive, float margin) { return std::ceil(drive * margin / kRounding) * kRounding; }

std::array<float, kLevelCount> TruckTimeLimits() { return LimitsWith(kTruckMargin); }

std::array<float, kLevelCount> BusTimeLimits() { return LimitsWith(kBusMargin); }

}  // namespace content::frontb
