#pragma once
#include <string>

// The names by which the front-ends find their scenes, its truck templates and the objects that the game and the
// content both name. The game loads and looks up by them; content registers and builds under the same ones.
namespace game::scene_names {

inline constexpr const char* kStartup = "startup";
inline constexpr const char* kMenu = "menu";
inline constexpr const char* kLoader = "loader";
inline constexpr const char* kTrackPrefix = "track";
// A track's scene: "track" followed by its number.
inline std::string Track(int trackNo) { return kTrackPrefix + std::to_string(trackNo); }

inline constexpr const char* kTruckPathPrefix = "cars/car";
// A truck's template: "cars/car" followed by its index.
inline std::string TruckPath(int index) { return kTruckPathPrefix + std::to_string(index); }

// Front-end B's chain of scenes.
inline constexpr const char* kFrontBMenu = "Menu";
inline constexpr const char* kFrontBGarage = "Garage";
inline constexpr const char* kFrontBSelectLevel = "SelectLevel";
inline constexpr const char* kFrontBGame = "GameScene";

// The vehicle kit's demonstration scene, the first scene of the kit front-end.
inline constexpr const char* kKitDemo = "KitDemo";

// The UI root of every scene.
inline constexpr const char* kCanvas = "Canvas";

// Tags: the driven truck, the cargo it carries, and the pick-ups.
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kCargoTag = "Item";
inline constexpr const char* kCoinTag = "coin";
inline constexpr const char* kFuelTag = "fuel";

}  // namespace game::scene_names
