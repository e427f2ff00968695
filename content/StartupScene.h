#pragma once

namespace content {

// Front-end A's boot scene: the objects that live for the whole process and the Initializer.
inline constexpr const char* kStartupScene = "startup";

void BuildStartupScene();

}  // namespace content
