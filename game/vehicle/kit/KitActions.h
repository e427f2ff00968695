#pragma once
#include <string_view>

// The kit car's driving controls of its button sources (CarExternalInput, VarnMobileController), held by their
// keys and by front-end B's on-screen GAS and BRAKE alike. The kit demo's keyboard routine reads the axes.
namespace game::kit_actions {

inline constexpr std::string_view kGas = "Kit/Gas";                // W
inline constexpr std::string_view kBrake = "Kit/Brake";            // S
inline constexpr std::string_view kSteerLeft = "Kit/SteerLeft";    // A
inline constexpr std::string_view kSteerRight = "Kit/SteerRight";  // D

// Binds the keys into the current Runtime's actions; the readers call it when they wake.
void Bind();

}  // namespace game::kit_actions
