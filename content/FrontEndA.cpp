#include "content/FrontEndA.h"

#include "content/LoaderScene.h"
#include "content/StartupScene.h"
#include "content/TovraSdkObject.h"
#include "content/levels/LevelTable.h"
#include "content/menu/MenuScene.h"
#include "content/showcase/Showcase.h"
#include "content/tracks/TrackScenes.h"
#include "content/trucks/TruckTemplates.h"
#include "engine/core/SceneManager.h"

namespace content {

std::vector<std::string> RegisterFrontEndA() {
    RegisterMoreGamesTemplate();
    RegisterTrucks();
    engine::SceneManager::Register(kStartupScene, BuildStartupScene);
    RegisterMenu();
    engine::SceneManager::Register(kLoaderScene, BuildLoaderScene);
    RegisterTracks();
    std::vector<std::string> scenes = {kStartupScene, kMenuScene, kLoaderScene};
    for (int track = 1; track <= kTrackCount; ++track) scenes.push_back(TrackSceneName(track));
    for (std::string& scene : RegisterShowcase()) scenes.push_back(std::move(scene));
    engine::SceneManager::SetSceneList(scenes);
    return scenes;
}

}  // namespace content
