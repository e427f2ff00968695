#pragma once
#include <array>

namespace content::frontb {

// The time limits in seconds per level: the trucks' table, and the bus edition's table (bus stops take time).
// They come from measured drives; tests/e2e/FrontBLevelsTest.cpp says how.
std::array<float, 30> TruckTimeLimits();
std::array<float, 30> BusTimeLimits();

}  // namespace content::frontb
