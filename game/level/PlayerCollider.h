#pragma once
#include "engine/physics/Collider.h"

namespace game {

// A collider of the player's vehicle: tagged "Player" itself, or part of a body whose object is. The vehicle's
// colliders sit on child objects of its tagged root.
bool IsPlayerCollider(const engine::Collider& collider);

}  // namespace game
