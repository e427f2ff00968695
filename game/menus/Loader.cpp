#include "game/menus/Loader.h"

#include "engine/core/SceneManager.h"
#include "game/menus/AudioManager.h"
#include "game/persistence/Globals.h"

namespace game {

void Loader::Start() { StartRoutine(WaitAndLoad()); }

engine::Routine Loader::WaitAndLoad() {
    AudioManager::Instance()->StopAllSFX();
    co_await engine::Wait::Seconds(kLoadDelay);
    engine::SceneManager::LoadScene(Globals::sceneToLoad);
}

}  // namespace game
