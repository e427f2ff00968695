/*
 * Registers the showroom and the fly-through with the SceneManager, after the truck templates, and
 * returns both names.
 */
#include "content/showcase/Showcase.h"

#include "content/showcase/FlythroughScene.h"
#include "content/showcase/ShowcaseCanvas.h"
#include "content/showcase/ShowcasePaths.h"
#include "content/showcase/ShowroomStage.h"
#include "content/trucks/TruckTemplates.h"
#include "engine/core/SceneManager.h"

namespace content {
namespace {

// The stage is built first, as the canvas needs the cars and cameras it returns.
void BuildShowcaseScene() { BuildShowcaseCanvas(BuildShowroomStage()); }

}  // namespace

std::vector<std::string> RegisterShowcase() {
    RegisterTrucks();
    engine::SceneManager::Register(showcase_paths::kScene, BuildShowcaseScene);
    engine::SceneManager::Register(showcase_paths::kFlythroughScene, BuildFlythroughScene);
    return {showcase_paths::kScene, showcase_paths::kFlythroughScene};
}

}  // namespace content
