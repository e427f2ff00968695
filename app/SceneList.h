#pragma once
#include <string>
#include <vector>

namespace app {

// Registers the scenes of front-end `frontEnd` ('a' or 'b') with the current Runtime and returns their order;
// the first one starts the game.
std::vector<std::string> RegisterScenes(char frontEnd = 'a');

}  // namespace app
