#pragma once

namespace content {

inline constexpr const char* kMenuScene = "menu";

// Stands in for front-end A's main menu until it is built: a title, and the back key asks to quit.
void BuildMenuPlaceholderScene();

}  // namespace content
