#pragma once

namespace content::frontb {

// "Garage": the edition's trucks on a stand, their prices and the points, buying, a video for points, the mode
// choice, the gift dialog and the cross-promotion grid.
void BuildGarageScene();

}  // namespace content::frontb
