#pragma once
#include <array>

#include "content/frontb/FrontBLevels.h"

namespace content::frontb {

// How much longer than the test driver a player may take: the trucks' levels, and the bus edition's, whose
// passengers take their time.
inline constexpr float kTruckMargin = 1.5f;
inline constexpr float kBusMargin = 1.75f;

// The test driver's time through each level in the slowest truck, in seconds; tests/e2e/FrontBLevelsTest.cpp
// measures them.
const std::array<float, kLevelCount>& MeasuredDrives();
// A drive's time × the margin, rounded up to whole 5 s.
float TimeLimit(float drive, float margin);

// The time limits in seconds per level, both from the measured drives.
std::array<float, kLevelCount> TruckTimeLimits();
std::array<float, kLevelCount> BusTimeLimits();

}  // namespace content::frontb
