#pragma once

namespace content::frontb {

// "Menu": the edition holder, the pause tracker and the publisher facade (each survives scene loads), a
// camera over a level's ground, and the title cover with Play, the exit dialog and the back key's navigation.
void BuildMenuScene();

}  // namespace content::frontb
