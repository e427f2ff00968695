#include "content/menu/MenuScene.h"

#include "content/menu/GarageModels.h"
#include "content/menu/GaragePanel.h"
#include "content/menu/LevelSelectionPanel.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuParts.h"
#include "content/menu/PopUpCanvas.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/menus/CarPropertyDisplay.h"
#include "game/menus/GarageManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ui/CanvasFit.h"
#include "game/menus/ui/PanelManager.h"
#include "game/menus/ui/PanelMask.h"
#include "game/services/MoreGames.h"
#include "game/services/QuitGameNormal.h"
#include "game/shared/SceneNames.h"

namespace content {

namespace {

using engine::GameObject;

void BuildCanvas(MenuParts& parts) {
    GameObject* canvas = GameObject::Create(game::scene_names::kCanvas);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<game::CanvasFit>();
    parts.canvas = canvas;
    parts.menu = canvas->AddComponent<game::MenuManager>();
    canvas->AddComponent<game::CarPropertyDisplay>();
    // Starts after the Canvas's components, so the bars show the chosen truck rather than their start value.
    parts.garage = GameObject::Create("GarageManager")->AddComponent<game::GarageManager>();
}

void BuildPanelStack(MenuParts& parts) {
    GameObject* root = widgets::Fill(*parts.canvas, "PanelManager");
    parts.panels = root->AddComponent<game::PanelManager>();
    parts.panelRoot = root;
    BuildMainMenuPanel(parts);
    BuildGaragePanel(parts);
    BuildLevelSelectionPanel(parts);
    BuildSettingsPanel(parts);
    BuildQuestionPanels(parts);
    ConnectMainMenu(parts);
    ConnectGarage(parts);
}

// Dims the menu while a service's dialog (more games, quit) is up.
void BuildPanelMask(MenuParts& parts) {
    GameObject* holder = GameObject::Create("PanelMask");
    holder->transform()->SetParent(parts.canvas->transform(), false);
    auto* mask = holder->AddComponent<game::PanelMask>();
    GameObject* shade = widgets::Fill(*parts.canvas, "Mask");
    shade->AddComponent<engine::Image>()->color = style::kShade;
    shade->SetActive(false);
    mask->mask = shade;
    // The cross-promotion holder stays up; its panels are the dialogs.
    if (game::MoreGames* games = game::MoreGames::Instance()) {
        mask->moreGame = games->moreGameObj;
        mask->popad = games->popAdObj;
    }
    if (game::QuitGameNormal* quit = game::QuitGameNormal::Instance()) mask->quitGame = quit->quitgameObj;
}

}  // namespace

void BuildMenuScene() {
    MenuParts parts;
    BuildGarage3d(parts);
    BuildCanvas(parts);
    BuildPanelStack(parts);
    BuildCoinsDisplay(parts);
    BuildPanelMask(parts);

    game::MenuManager& menu = *parts.menu;
    menu.garage3d = parts.garage3d;
    menu.panelManager = parts.panels;
    menu.rtscam = parts.orbit;
    BuildPopUpCanvas();
}

void RegisterMenu() {
    RegisterPopUpTemplates();
    engine::SceneManager::Register(game::scene_names::kMenu, BuildMenuScene);
}

}  // namespace content
