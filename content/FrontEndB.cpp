/*
 * Registers the shared cross-promotion template, front-end B's own templates and its four scenes,
 * then publishes the scene order. The builders are passed as functions, so no scene is built here.
 */
#include "content/FrontEndB.h"

#include "content/CrossPromotion.h"
#include "content/frontb/FrontBCars.h"
#include "content/frontb/FrontBGameScene.h"
#include "content/frontb/FrontBGarageScene.h"
#include "content/frontb/FrontBMenuScene.h"
#include "content/frontb/FrontBPaths.h"
#include "content/frontb/FrontBSelectLevelScene.h"
#include "content/frontb/VersionHolder.h"
#include "engine/core/SceneManager.h"

namespace content {

std::vector<std::string> RegisterFrontEndB() {
    RegisterMoreGamesTemplate();
    frontb::RegisterFrontBCars();
    frontb::RegisterVersionHolder();
    engine::SceneManager::Register(frontb_paths::kMenuScene, frontb::BuildMenuScene);
    engine::SceneManager::Register(frontb_paths::kGarageScene, frontb::BuildGarageScene);
    engine::SceneManager::Register(frontb_paths::kSelectLevelScene, frontb::BuildSelectLevelScene);
    engine::SceneManager::Register(frontb_paths::kGameScene, frontb::BuildGameScene);
    // Kept by hand alongside the registrations above: a new scene needs both a Register call and a
    // place in this list, whose order is also what the caller receives.
    std::vector<std::string> scenes = {frontb_paths::kMenuScene, frontb_paths::kGarageScene,
                                       frontb_paths::kSelectLevelScene, frontb_paths::kGameScene};
    engine::SceneManager::SetSceneList(scenes);
    return scenes;
}

}  // namespace content
