/*
 * Moves between the menu and garage scenes, by button or by the back key, and resets pause, time
 * scale and the first visible objects when its scene starts. Three flags tell the back key which
 * scene it is in. Objects left unset are skipped.
 */
#include "game/menus/SceneNavigation.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/menus/GarageController.h"
#include "game/services/TovraSdk.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void SceneNavigation::Start() {
    // Both settings are global, so a pause or slow-down set elsewhere is undone here before the
    // menu runs.
    engine::AudioListener::SetPause(false);
    engine::Time::SetTimeScale(1.0f);
    SetActive(GiftBtn, false);
    SetActive(PlusBtn, true);
    SetActive(ShowMoneyObj, true);
}

void SceneNavigation::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The flags are tested in this order, so isMenu wins if more than one is set; with none set
    // the key does nothing.
    if (isMenu) {
        Exit();
    } else if (isLevelSelect) {
        engine::SceneManager::LoadScene(kGarageScene);
    } else if (isGarage) {
        engine::SceneManager::LoadScene(kMenuScene);
    }
}

void SceneNavigation::Play() {
    // The scene change doesn't depend on the SDK: without an instance the advert is skipped and
    // loading goes on.
    if (TovraSdk* sdk = TovraSdk::Instance()) sdk->ShowInterstitial();
    SetActive(loading, true);
    engine::SceneManager::LoadScene(kGarageScene);
}

void SceneNavigation::BackOnClick() { engine::SceneManager::LoadScene(kMenuScene); }

void SceneNavigation::Exit() { SetActive(ExitObject, true); }

}  // namespace game

namespace game {

void SceneNavigation::selectmodeBackOnClick() {
    GarageController* garage = GarageController::_instance.get();
    if (!garage) return;
    SetActive(garage->XuanChe, true);
    SetActive(garage->cheku, true);
    SetActive(garage->ModeSelect, false);
}

}  // namespace game
