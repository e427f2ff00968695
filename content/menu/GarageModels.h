#pragma once
#include "content/menu/MenuPieces.h"

namespace content {

// The 3D garage behind the menu: floor, walls and lights, the turntable with a display model of every truck
// (each on a holder with its CarProperty, hidden until chosen) and the main camera that orbits it on a drag.
void BuildGarage3d(MenuPieces& pieces);

}  // namespace content
