#pragma once
#include "content/menu/MenuPieces.h"

namespace content {

// The level selection: a scrolling strip of the 20 level tiles made from the level table, the stats block, Play
// and the LevelManager on the panel.
void BuildLevelSelectionPanel(MenuPieces& pieces);

}  // namespace content
