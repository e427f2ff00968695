#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Registers the scenes of front-end `frontEnd` ("a", "b" or "kit", the vehicle kit's demo) with the current
// Runtime and returns their order; the first one starts the game.
std::vector<std::string> RegisterScenes(std::string_view frontEnd = "a");

}  // namespace app
