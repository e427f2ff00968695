/*
 * Registers everything front-end A needs, then derives the scene list from the same names.
 */
#include "content/FrontEndA.h"

#include "content/CrossPromotion.h"
#include "content/LoaderScene.h"
#include "content/StartupScene.h"
#include "content/TovraSdkObject.h"
#include "content/levels/LevelTable.h"
#include "content/menu/MenuScene.h"
#include "content/showcase/Showcase.h"
#include "content/tracks/TrackScenes.h"
#include "content/trucks/TruckTemplates.h"
#include "engine/core/SceneManager.h"
#include "game/shared/SceneNames.h"

namespace content {

namespace scene_names = game::scene_names;

std::vector<std::string> RegisterFrontEndA() {
    RegisterMoreGamesTemplate();
    RegisterTrucks();
    engine::SceneManager::Register(scene_names::kStartup, BuildStartupScene);
    RegisterMenu();
    engine::SceneManager::Register(scene_names::kLoader, BuildLoaderScene);
    RegisterTracks();
    // The order is the result: startup, menu and loader hold positions 0 to 2, and the tracks
    // follow from 3.
    std::vector<std::string> scenes = {scene_names::kStartup, scene_names::kMenu, scene_names::kLoader};
    // Tracks are numbered from 1, so the last one is kTrackCount itself.
    for (int track = 1; track <= kTrackCount; ++track) scenes.push_back(scene_names::Track(track));
    // This call also registers the showcase scenes, so it must run before the list is set. The
    // returned vector lives through the loop, so its strings can be moved out.
    for (std::string& scene : RegisterShowcase()) scenes.push_back(std::move(scene));
    engine::SceneManager::SetSceneList(scenes);
    return scenes;
}

}  // namespace content
