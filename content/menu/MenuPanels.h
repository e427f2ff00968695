#pragma once
#include "content/menu/MenuPieces.h"

namespace content {

// The main menu with its top bar and buttons, the settings panel and the question panels, each wired to the
// MenuManager and the panel stack.
void BuildMainMenuPanel(MenuPieces& pieces);
// Binds the main menu's buttons to the panels built after it.
void ConnectMainMenu(MenuPieces& pieces);
void BuildSettingsPanel(MenuPieces& pieces);
void BuildQuestionPanels(MenuPieces& pieces);
// The balance, above every panel.
void BuildCoinsDisplay(MenuPieces& pieces);

}  // namespace content
