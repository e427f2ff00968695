#pragma once

namespace engine {
class Button;
class GameObject;
class DragOrbitCamera;
}  // namespace engine

namespace game {
class GarageManager;
class LevelManager;
class MenuManager;
class PanelManager;
class UiPanel;
}  // namespace game

namespace content {

// What the menu scene's builders hand to each other while the scene is made.
struct MenuPieces {
    engine::GameObject* canvas = nullptr;
    game::MenuManager* menu = nullptr;
    game::PanelManager* panels = nullptr;
    game::GarageManager* garage = nullptr;
    game::LevelManager* levels = nullptr;
    engine::GameObject* panelRoot = nullptr;
    game::UiPanel* mainMenu = nullptr;
    game::UiPanel* garagePanel = nullptr;
    game::UiPanel* levelPanel = nullptr;
    game::UiPanel* settingsPanel = nullptr;
    game::UiPanel* exitPanel = nullptr;
    // The main menu's buttons that open panels built after it.
    engine::Button* playButton = nullptr;
    engine::Button* settingsButton = nullptr;
    engine::Button* exitButton = nullptr;
    engine::GameObject* garage3d = nullptr;
    engine::GameObject* trucks = nullptr;
    engine::DragOrbitCamera* orbit = nullptr;
};

}  // namespace content
