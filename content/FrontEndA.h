#pragma once
#include <string>
#include <vector>

namespace content {

// Registers front-end A's scenes (the showcase's last) and templates with the current Runtime, sets its scene
// list (the boot scene first) and returns that list.
std::vector<std::string> RegisterFrontEndA();

}  // namespace content
