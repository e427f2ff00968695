/*
 * Calls the bound action for each player collider that enters; an empty binding is skipped.
 */
#include "game/level/props/PropSwitch.h"

#include "game/level/PlayerCollider.h"

namespace game {

void PropSwitch::OnTriggerEnter(engine::Collider& other) {
    if (onPlayerEnter && IsPlayerCollider(other)) onPlayerEnter();
}

}  // namespace game
