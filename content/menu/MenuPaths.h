/*
 * Names the slash-separated paths of the menu scene's objects, each running from a root object
 * down to the one wanted. Fixed objects have constants, while the numbered ones (garage buttons,
 * truck models, level tiles) get their path from small functions that append a number. The strings
 * repeat the names and nesting that the scene's builders give, and the compiler can't notice a
 * mismatch, so a renamed or moved object needs its path changed here too.
 */
#pragma once
#include <string>

// The "menu" scene's objects by path, for the game's bindings, the tests and the screenshot script.
namespace content::menu_paths {

// Garage3D and the camera are roots of the scene, beside the canvas and not under it.
inline constexpr const char* kGarage3d = "Garage3D";
inline constexpr const char* kCamera = "Main Camera";
inline constexpr const char* kPanels = "Canvas/PanelManager";
// The balance hangs on the canvas itself, outside PanelManager, so it belongs to no single panel.
inline constexpr const char* kCoinsText = "Canvas/Coins/Value";

inline constexpr const char* kMainMenu = "Canvas/PanelManager/MainMenu";
inline constexpr const char* kPlay = "Canvas/PanelManager/MainMenu/Window/Buttons/Play";
inline constexpr const char* kScores = "Canvas/PanelManager/MainMenu/Window/Buttons/Scores";
inline constexpr const char* kAchievements = "Canvas/PanelManager/MainMenu/Window/Buttons/Achievements";
inline constexpr const char* kSignIn = "Canvas/PanelManager/MainMenu/Window/Buttons/SignIn";
inline constexpr const char* kSignOut = "Canvas/PanelManager/MainMenu/Window/Buttons/SignOut";
inline constexpr const char* kExit = "Canvas/PanelManager/MainMenu/Window/Buttons/Exit";
// This is the button in the main menu's top bar; the panel itself is kSettingsPanel.
inline constexpr const char* kSettings = "Canvas/PanelManager/MainMenu/Window/TopBar/Settings";
inline constexpr const char* kVideoButton = "Canvas/PanelManager/MainMenu/Window/TopBar/VideoButton";

inline constexpr const char* kGaragePanel = "Canvas/PanelManager/Garage";
inline constexpr const char* kGarageBack = "Canvas/PanelManager/Garage/Window/TopBar/Back";
inline constexpr const char* kGarageLeft = "Canvas/PanelManager/Garage/Window/Left";
inline constexpr const char* kGarageRight = "Canvas/PanelManager/Garage/Window/Right";
inline constexpr const char* kGarageNext = "Canvas/PanelManager/Garage/Window/Next";
// Buy and Price are children of Locked, so renaming that object changes all three paths.
inline constexpr const char* kCarLocked = "Canvas/PanelManager/Garage/Window/Locked";
inline constexpr const char* kBuy = "Canvas/PanelManager/Garage/Window/Locked/Buy";
inline constexpr const char* kPrice = "Canvas/PanelManager/Garage/Window/Locked/Price";
inline constexpr const char* kMultiplier = "Canvas/PanelManager/Garage/Window/Stats/Multiplier";
inline constexpr const char* kPowerBars = "Canvas/PanelManager/Garage/Window/Stats/Power/Bars";
inline constexpr const char* kSpeedBars = "Canvas/PanelManager/Garage/Window/Stats/Speed/Bars";
// The index goes in unchanged, so TruckButton(0) ends in Trucks/Truck0, unlike the level tiles,
// which count from one. The range isn't checked: an index without a truck still gives a
// well-formed path.
inline std::string TruckButton(int index) {
    return "Canvas/PanelManager/Garage/Window/Trucks/Truck" + std::to_string(index);
}
// The model on the turntable carries the same number as its button: index 2 gives Truck2 in both
// trees.
inline std::string TruckModel(int index) { return "Garage3D/Turntable/Top/Trucks/Truck" + std::to_string(index); }

inline constexpr const char* kLevelPanel = "Canvas/PanelManager/LevelSelection";
inline constexpr const char* kLevelBack = "Canvas/PanelManager/LevelSelection/Window/TopBar/Back";
inline constexpr const char* kLevelPlay = "Canvas/PanelManager/LevelSelection/Window/Play";
// LevelTile builds on this path, so the tiles follow when it changes: LevelTile(0) ends in
// Content/Level1.
inline constexpr const char* kLevelContent = "Canvas/PanelManager/LevelSelection/Window/Scroll/Content";
// Tiles are named by level number, one more than the level index.
inline std::string LevelTile(int index) { return std::string(kLevelContent) + "/Level" + std::to_string(index + 1); }

inline constexpr const char* kSettingsPanel = "Canvas/PanelManager/Settings";
inline constexpr const char* kMusicToggle = "Canvas/PanelManager/Settings/Window/Box/Music";
inline constexpr const char* kEffectsSlider = "Canvas/PanelManager/Settings/Window/Box/Effects";
inline constexpr const char* kSettingsClose = "Canvas/PanelManager/Settings/Window/Box/Close";

inline constexpr const char* kExitPanel = "Canvas/PanelManager/ExitPanel";
inline constexpr const char* kExitYes = "Canvas/PanelManager/ExitPanel/Window/Box/Yes";
inline constexpr const char* kExitNo = "Canvas/PanelManager/ExitPanel/Window/Box/No";
inline constexpr const char* kNotEnoughCoins = "Canvas/PanelManager/NotEnoughCoins";
inline constexpr const char* kNotEnoughCoinsOk = "Canvas/PanelManager/NotEnoughCoins/Window/Box/Ok";
inline constexpr const char* kVideoReward = "Canvas/PanelManager/VideoReward";
inline constexpr const char* kBuyTrack = "Canvas/PanelManager/BuyTrack";

}  // namespace content::menu_paths
