/*
 * Runs the bound callback each time a player collider enters the trigger.
 */
#include "game/level/PropSwitch.h"

#include "game/level/PlayerCollider.h"

namespace game {

void PropSwitch::OnTriggerEnter(engine::Collider& other) {
    if (onPlayerEnter && IsPlayerCollider(other)) onPlayerEnter();
}

}  // namespace game
