#pragma once
#include <string>

namespace game {

// "+" and the amount, as the reward and pick-up labels show it.
std::string PlusText(int amount);

}  // namespace game
