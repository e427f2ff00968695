#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace content {

// The chequered arch over a finish whose gate is `gate` wide (x), high (y) and deep (z); drawn only, so a truck
// that clips a post drives on.
void AddFinishArch(engine::GameObject& finish, const engine::Vector3& gate);
// A tall flag beside the finish, `side` metres to its right, seen from far away.
void AddFinishBeacon(engine::GameObject& point, float side);

}  // namespace content
