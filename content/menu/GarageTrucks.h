#pragma once
#include <array>

#include "content/trucks/TruckTuning.h"

namespace content {

// What the garage sells: price in coins, lit power and speed bars (of 10) and the coin multiplier.
struct GarageTruck {
    int price;
    int power;
    int maxSpeed;
    int coinIncome;
};

inline constexpr std::array<GarageTruck, kTruckCount> kGarageTrucks = {{
    {0, 3, 3, 1},
    {2500, 5, 4, 2},
    {6000, 6, 6, 3},
    {12000, 8, 7, 4},
    {20000, 10, 9, 5},
}};

}  // namespace content
