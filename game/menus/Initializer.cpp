/*
 * Awake sets the frame rate, and Start loads the saved state before it starts the ad services and
 * the optional sign-in. The menu opens after the fixed kMenuDelay, whether or not the sign-in has
 * finished by then.
 */
#include "game/menus/Initializer.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/GameServicesClient.h"
#include "engine/platform/Platform.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "game/services/KroAdmobManager.h"
#include "game/services/KroVideoManager.h"
#include "game/shared/SceneNames.h"

namespace game {

namespace {
constexpr int kTargetFrameRate = 60;
}  // namespace

void Initializer::Awake() { engine::Application::SetTargetFrameRate(kTargetFrameRate); }

void Initializer::Start() {
    SaveManager::LoadSettings();
    SaveManager::LoadCoins();
    SaveManager::LoadCars();
    SaveManager::LoadLevelStars();
    // Set after LoadCars, so truck 0 counts as owned whatever was loaded; GarageManager falls back
    // on it.
    Globals::availableCars[0] = true;
    KroAdmobManager::Init(this);
    KroVideoManager::Init();
    if (SaveManager::LoadWillAuthGoogle()) engine::Platform::gameServices().Authenticate();
    StartRoutine(waitAndLoadMenu());
}

engine::Routine Initializer::waitAndLoadMenu() {
    co_await engine::Wait::Seconds(kMenuDelay);
    engine::SceneManager::LoadScene(scene_names::kMenu);
}

}  // namespace game
