#pragma once
#include <string_view>

// The truck's driving controls, held by their keys and by the track's on-screen buttons alike.
namespace game::truck_actions {

inline constexpr std::string_view kSteerLeft = "Truck/SteerLeft";    // left arrow, A
inline constexpr std::string_view kSteerRight = "Truck/SteerRight";  // right arrow, D
inline constexpr std::string_view kBrake = "Truck/Brake";            // down arrow, S
inline constexpr std::string_view kThrottle = "Truck/Throttle";      // up arrow, W
// No on-screen button: the key also locks every wheel (OffroadCarController).
inline constexpr std::string_view kHandBrake = "Truck/HandBrake";  // Space

// Binds the keys into the current Runtime's actions; the readers call it when they wake.
void Bind();

}  // namespace game::truck_actions
