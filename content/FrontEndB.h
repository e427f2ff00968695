#pragma once
#include <string>
#include <vector>

namespace content {

// Registers front-end B's scenes ("Menu" first, then "GameScene") and templates (the edition holder, the
// vehicles and the cargo) with the current Runtime, sets its scene list and returns it.
std::vector<std::string> RegisterFrontEndB();

}  // namespace content
