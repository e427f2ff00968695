#pragma once

namespace content {

// A short line of three spinning coins, along its own z.
inline constexpr const char* kCoinGroupTemplate = "pickups/coinGroup";
// A fuel can that gives the level's default bonus.
inline constexpr const char* kFuelCanTemplate = "pickups/fuelCan";
// A fuel can that gives kBigFuelCanAmount.
inline constexpr const char* kBigFuelCanTemplate = "pickups/bigFuelCan";
inline constexpr int kBigFuelCanAmount = 30;

// Registers the pick-up templates with the current Runtime.
void RegisterPickupTemplates();
// The template path of a fuel can that gives `fuelAmount` (0: the default bonus).
const char* FuelCanTemplateFor(int fuelAmount);

}  // namespace content
