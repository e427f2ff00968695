/*
 * Holds the strings by which front-end B's scenes, resource templates and scene objects are looked
 * up. An object path runs from a root object down through its children, joined by slashes, so
 * renaming or moving a parent breaks each path that passes through it. The names have to match,
 * letter for letter, those the builders give their objects, because nothing ties the two together
 * at compile time. Numbered names come from small functions that append the index as it is,
 * without padding or a range check.
 */
#pragma once
#include <string>

#include "game/shared/SceneNames.h"

// Front-end B's scenes, templates and objects by name and path, for the scene builders, the tests and the
// screenshot script.
namespace content::frontb_paths {

// The scene names are aliases of the game's own constants, so a scene renamed there is renamed
// here as well.
inline constexpr const char* kMenuScene = game::scene_names::kFrontBMenu;
inline constexpr const char* kGarageScene = game::scene_names::kFrontBGarage;
inline constexpr const char* kSelectLevelScene = game::scene_names::kFrontBSelectLevel;
inline constexpr const char* kGameScene = game::scene_names::kFrontBGame;

// VersionHolder.cpp registers the edition holder's builder under this path; a load has to use the
// same string.
inline constexpr const char* kVersionTemplate = "frontb/VersionController";
inline constexpr const char* kCarPrefix = "frontb/car";
// Indices start at 0, so Car(2) is "frontb/car2". BuildHolder loads Car(0) up to one below
// kit_paths::kTruckCount.
inline std::string Car(int index) { return kCarPrefix + std::to_string(index); }
inline constexpr const char* kCargoTemplate = "frontb/cargo";

// The pieces every front-end B car adds to its kit truck.
inline constexpr const char* kDoorPoint = "target";
inline constexpr const char* kDoor = "Door";
inline constexpr const char* kOutsideCamera = "OutsideCamera";
inline constexpr const char* kInsideCamera = "InsideCamera";

// "Menu".
inline constexpr const char* kMenuPlay = "Canvas/Cover/Play";
inline constexpr const char* kMenuExitDialog = "Canvas/ExitDialog";
inline constexpr const char* kMenuExitQuit = "Canvas/ExitDialog/Box/Quit";
inline constexpr const char* kMenuExitCancel = "Canvas/ExitDialog/Box/Cancel";

// "GameScene".
inline std::string Level(int index) { return "Level" + std::to_string(index); }
inline constexpr const char* kRoutes = "Routes";
inline constexpr const char* kHighlight = "CurPoint";
inline constexpr const char* kHud = "HUDCanvas";
inline constexpr const char* kHudController = "HUDCanvas/HUDController";
inline constexpr const char* kTapToStart = "HUDCanvas/TapToStart";
inline constexpr const char* kTapToStartButton = "HUDCanvas/TapToStart/Tap";
// A sibling of TapToStart, not its child, so either can be shown while the other is inactive.
inline constexpr const char* kTapLoading = "HUDCanvas/TapToStartLoading";
// Parent of the clock, the damage bar, the buttons and the driving controls: switching this one
// object off hides them together, while the pause, crash and finish screens beside it are
// unaffected.
inline constexpr const char* kDrivingHud = "HUDCanvas/HUD";
inline constexpr const char* kClock = "HUDCanvas/HUD/Clock";
inline constexpr const char* kHpSlider = "HUDCanvas/HUD/HP";
inline constexpr const char* kPauseButton = "HUDCanvas/HUD/Buttons/Pause";
inline constexpr const char* kCameraButton = "HUDCanvas/HUD/Buttons/Camera";
inline constexpr const char* kResetButton = "HUDCanvas/HUD/Buttons/Reset";
inline constexpr const char* kControls = "HUDCanvas/HUD/UI";
inline constexpr const char* kGas = "HUDCanvas/HUD/UI/Gas";
inline constexpr const char* kBrake = "HUDCanvas/HUD/UI/Brake";
inline constexpr const char* kGearD = "HUDCanvas/HUD/UI/GearD";
inline constexpr const char* kGearR = "HUDCanvas/HUD/UI/GearR";
inline constexpr const char* kWheelOutside = "HUDCanvas/HUD/UI/SteeringWheelOutside";
inline constexpr const char* kWheelInside = "HUDCanvas/HUD/UI/SteeringWheelInside";
inline constexpr const char* kPauseScreen = "HUDCanvas/Pause";
inline constexpr const char* kResume = "HUDCanvas/Pause/Box/Resume";
inline constexpr const char* kPauseRestart = "HUDCanvas/Pause/Box/Restart";
// The constants ending in Menu on the pause, crash and finish screens all point to a button object
// named "Levels".
inline constexpr const char* kPauseMenu = "HUDCanvas/Pause/Box/Levels";
inline constexpr const char* kPreCrash = "HUDCanvas/PreCrash";
inline constexpr const char* kCrashScreen = "HUDCanvas/Crash";
// The buttons have a parent of their own inside the box, apart from the time, so they can be shown
// or hidden as a group.
inline constexpr const char* kCrashButtons = "HUDCanvas/Crash/Box/Buttons";
inline constexpr const char* kCrashRestart = "HUDCanvas/Crash/Box/Buttons/Restart";
inline constexpr const char* kCrashMenu = "HUDCanvas/Crash/Box/Buttons/Levels";
inline constexpr const char* kCrashTime = "HUDCanvas/Crash/Box/Time";
inline constexpr const char* kFinishedScreen = "HUDCanvas/Finished";
inline constexpr const char* kFinishedButtons = "HUDCanvas/Finished/Box/Buttons";
inline constexpr const char* kNext = "HUDCanvas/Finished/Box/Buttons/Next";
inline constexpr const char* kFinishedRestart = "HUDCanvas/Finished/Box/Buttons/Restart";
inline constexpr const char* kFinishedMenu = "HUDCanvas/Finished/Box/Buttons/Levels";
inline constexpr const char* kReward = "HUDCanvas/Finished/Box/Reward";
inline constexpr const char* kFinishedTime = "HUDCanvas/Finished/Box/Time";
inline constexpr const char* kGameFinished = "HUDCanvas/GameFinished";

}  // namespace content::frontb_paths
