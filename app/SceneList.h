#pragma once
#include <string>
#include <vector>

namespace app {

// Registers the scenes this executable ships with the current Runtime and returns their order; the first
// one starts the game.
std::vector<std::string> RegisterScenes();

}  // namespace app
