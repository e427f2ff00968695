#pragma once

namespace content {

// Front-end A's main menu scene "menu": the 3D garage, the Canvas with MenuManager and CarPropertyDisplay, the
// panel stack with every menu panel, the garage and level selection managers, the panel mask and the pop-up.
void BuildMenuScene();
// Registers the "menu" scene and the templates it uses with the current Runtime.
void RegisterMenu();

}  // namespace content
