#pragma once
#include "content/menu/MenuPieces.h"

namespace content {

// The garage panel (stats, arrows, truck buttons, buy and Next) and the GarageManager and CarPropertyDisplay
// behind it.
void BuildGaragePanel(MenuPieces& pieces);
// Binds Next to the level selection, built after the garage.
void ConnectGarage(MenuPieces& pieces);

}  // namespace content
