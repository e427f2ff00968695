#pragma once
#include "content/menu/MenuParts.h"

namespace content {

// The garage panel (stats, arrows, truck buttons, buy and Next) and the GarageManager and CarPropertyDisplay
// behind it.
void BuildGaragePanel(MenuParts& parts);
// Binds Next to the level selection, built after the garage.
void ConnectGarage(MenuParts& parts);

}  // namespace content
