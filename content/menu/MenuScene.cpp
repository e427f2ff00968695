/*
 * Builds the main menu scene by passing one MenuPieces through a fixed chain of builders, where
 * the earlier ones leave pointers that the later ones read. The 3D garage and the canvas come
 * first, then the panels, the balance and the shade, after which the MenuManager gets its links
 * and the pop-up's canvas is made. RegisterMenu makes no objects of the scene itself; it hands
 * BuildMenuScene to the SceneManager.
 */
#include "content/menu/MenuScene.h"

#include "content/menu/GarageModels.h"
#include "content/menu/GaragePanel.h"
#include "content/menu/LevelSelectionPanel.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuPieces.h"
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

void BuildCanvas(MenuPieces& pieces) {
    GameObject* canvas = GameObject::Create(game::scene_names::kCanvas);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<game::CanvasFit>();
    pieces.canvas = canvas;
    pieces.menu = canvas->AddComponent<game::MenuManager>();
    canvas->AddComponent<game::CarPropertyDisplay>();
    // Starts after the Canvas's components, so the bars show the chosen truck rather than their start value.
    pieces.garage = GameObject::Create("GarageManager")->AddComponent<game::GarageManager>();
}

void BuildPanelStack(MenuPieces& pieces) {
    GameObject* root = widgets::Fill(*pieces.canvas, "PanelManager");
    pieces.panels = root->AddComponent<game::PanelManager>();
    pieces.panelRoot = root;
    BuildMainMenuPanel(pieces);
    BuildGaragePanel(pieces);
    BuildLevelSelectionPanel(pieces);
    BuildSettingsPanel(pieces);
    BuildQuestionPanels(pieces);
    // Both Connect calls come after every Build call, because they bind buttons to panels made
    // later than the buttons; any earlier, the panel pointers would still be null.
    ConnectMainMenu(pieces);
    ConnectGarage(pieces);
}

// Dims the menu while a service's dialog (more games, quit) is up.
void BuildPanelMask(MenuPieces& pieces) {
    // PanelMask sits on a holder of its own beside the shade, so switching the shade off leaves
    // the component's object active.
    GameObject* holder = GameObject::Create("PanelMask");
    holder->transform()->SetParent(pieces.canvas->transform(), false);
    auto* mask = holder->AddComponent<game::PanelMask>();
    GameObject* shade = widgets::Fill(*pieces.canvas, "Mask");
    shade->AddComponent<engine::Image>()->color = style::kShade;
    shade->SetActive(false);
    mask->mask = shade;
    // The cross-promotion holder stays up; its panels are the dialogs.
    if (game::MoreGames* games = game::MoreGames::Instance()) {
        mask->moreGame = games->moreGameObj;
        mask->popad = games->popAdObj;
    }
    // Either service may be absent when the scene is built; the mask's fields for it then keep
    // their defaults.
    if (game::QuitGameNormal* quit = game::QuitGameNormal::Instance()) mask->quitGame = quit->quitgameObj;
}

}  // namespace

void BuildMenuScene() {
    MenuPieces pieces;
    BuildGarage3d(pieces);
    BuildCanvas(pieces);
    BuildPanelStack(pieces);
    BuildCoinsDisplay(pieces);
    BuildPanelMask(pieces);

    // The pieces last only for this call, so what the menu needs afterwards is copied into its own
    // fields.
    game::MenuManager& menu = *pieces.menu;
    menu.garage3d = pieces.garage3d;
    menu.panelManager = pieces.panels;
    menu.rtscam = pieces.orbit;
    BuildPopUpCanvas();
}

void RegisterMenu() {
    RegisterPopUpTemplates();
    engine::SceneManager::Register(game::scene_names::kMenu, BuildMenuScene);
}

}  // namespace content
