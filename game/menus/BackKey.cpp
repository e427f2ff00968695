/*
 * Polls the key once per frame, so holding it down invokes onBack once.
 */
#include "game/menus/BackKey.h"

#include "engine/input/Input.h"

namespace game {

void BackKey::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) onBack.Invoke();
}

}  // namespace game
