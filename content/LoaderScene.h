#pragma once

namespace content {

// The loading scene every later scene change of front-end A passes through.
inline constexpr const char* kLoaderScene = "loader";

void BuildLoaderScene();

}  // namespace content
