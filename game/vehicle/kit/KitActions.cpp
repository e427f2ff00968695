/*
 * Gives each of the four driving actions a single key, so readers ask for an action by name, not
 * for a key.
 */
#include "game/vehicle/kit/KitActions.h"

#include "engine/input/InputActions.h"

namespace game::kit_actions {

void Bind() {
    using engine::InputActions;
    using engine::KeyCode;
    InputActions::Bind(kGas, {KeyCode::W});
    InputActions::Bind(kBrake, {KeyCode::S});
    InputActions::Bind(kSteerLeft, {KeyCode::A});
    InputActions::Bind(kSteerRight, {KeyCode::D});
}

}  // namespace game::kit_actions
