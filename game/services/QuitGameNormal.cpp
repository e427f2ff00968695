/*
 * Keeps a quit-dialog holder across scene loads and routes its buttons to the rating, store and
 * quit calls.
 */
#include "game/services/QuitGameNormal.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/services/MoreGames.h"
#include "game/services/TovraSdk.h"

namespace game {

void QuitGameNormal::Awake() {
    // A second holder destroys its own game object and returns early, so it is not marked to
    // survive scene loads.
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void QuitGameNormal::Start() { _instance = this; }

void QuitGameNormal::ShowUI() { ShowDialog(true); }

void QuitGameNormal::UnShowUI() { ShowDialog(false); }

void QuitGameNormal::ShowDialog(bool shown) {
    // Showing and hiding share this check, so an empty dialog reference ends in a warning instead
    // of a null access.
    if (quitgameObj) {
        quitgameObj->SetActive(shown);
    } else {
        engine::Log::Warning("QuitGameNormal has no quit dialog.");
    }
}

void QuitGameNormal::RateApp() { MoreGames::RateCurApp(); }

void QuitGameNormal::MoreGame() {
    if (TovraSdk* sdk = TovraSdk::Instance()) {
        sdk->OpenMoreGame();
    } else {
        engine::Log::Warning("No TovraSdk to open the store page.");
    }
}

void QuitGameNormal::QuitGame() { engine::Application::Quit(); }

}  // namespace game
