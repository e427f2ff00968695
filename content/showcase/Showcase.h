#pragma once
#include <string>
#include <vector>

namespace content {

// Registers the showcase scenes ("showcase": the showroom with the widget kit's demo; "flythrough": a camera
// flying along a track's road) and the templates they use with the current Runtime, and returns their names
// for a front-end's scene list.
std::vector<std::string> RegisterShowcase();

}  // namespace content
