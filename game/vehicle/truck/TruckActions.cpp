/*
 * Ties each truck action to its keys; InputSystem and OffroadCarController both call this from
 * Awake, so it has to stand being repeated with the same lists.
 */
#include "game/vehicle/truck/TruckActions.h"

#include "engine/input/InputActions.h"

namespace game::truck_actions {

void Bind() {
    using engine::InputActions;
    using engine::KeyCode;
    InputActions::Bind(kSteerLeft, {KeyCode::LeftArrow, KeyCode::A});
    InputActions::Bind(kSteerRight, {KeyCode::RightArrow, KeyCode::D});
    InputActions::Bind(kBrake, {KeyCode::DownArrow, KeyCode::S});
    InputActions::Bind(kThrottle, {KeyCode::UpArrow, KeyCode::W});
    InputActions::Bind(kHandBrake, {KeyCode::Space});
}

}  // namespace game::truck_actions
