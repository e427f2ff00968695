#pragma once
#include "content/menu/MenuParts.h"

namespace content {

// The main menu with its top bar and buttons, the settings panel and the question panels, each wired to the
// MenuManager and the panel stack.
void BuildMainMenuPanel(MenuParts& parts);
// Binds the main menu's buttons to the panels built after it.
void ConnectMainMenu(MenuParts& parts);
void BuildSettingsPanel(MenuParts& parts);
void BuildQuestionPanels(MenuParts& parts);
// The balance, above every panel.
void BuildCoinsDisplay(MenuParts& parts);

}  // namespace content
