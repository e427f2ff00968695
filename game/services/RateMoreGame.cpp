/*
 * Turns the back key and the button handlers into calls on TovraSdk and MoreGames, holding no
 * state of its own.
 */
#include "game/services/RateMoreGame.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/services/MoreGames.h"
#include "game/services/TovraSdk.h"

namespace game {

void RateMoreGame::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnQuit();
}

void RateMoreGame::OnQuit() {
    if (TovraSdk* sdk = TovraSdk::Instance()) {
        // This raises the dialog kept by QuitGameNormal; the application ends only if the player
        // confirms there.
        sdk->OnQuitGame();
    } else {
        engine::Log::Warning("No TovraSdk to ask whether to quit.");
    }
}

void RateMoreGame::RateUs() { MoreGames::RateCurApp(); }

void RateMoreGame::OpenMoreGame() {
    if (TovraSdk* sdk = TovraSdk::Instance()) {
        sdk->OpenMoreGame();
    } else {
        engine::Log::Warning("No TovraSdk to open the store page.");
    }
}

}  // namespace game
