/*
 * Quits the application, or hides the dialog by deactivating its own object.
 */
#include "game/menus/ExitDialog.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace game {

void ExitDialog::ExitGame() { engine::Application::Quit(); }

void ExitDialog::Cancel() { gameObject()->SetActive(false); }

}  // namespace game
