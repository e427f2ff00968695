#include "game/menus/Loader.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/menus/audio/AudioManager.h"
#include "game/persistence/Globals.h"

namespace game {

void Loader::Start() {
    // The wait runs in game time; a scene left while paused must not leave it stretched a millionfold.
    engine::Time::SetTimeScale(1.0f);
    StartRoutine(WaitAndLoad());
}

engine::Routine Loader::WaitAndLoad() {
    AudioManager::Instance()->StopAllSFX();
    co_await engine::Wait::Seconds(kLoadDelay);
    engine::SceneManager::LoadScene(Globals::sceneToLoad);
}

}  // namespace game
