/*
 * Copies the pose undamped; an unset Pos leaves the camera still.
 */
#include "game/cameras/CamFixTo.h"

namespace game {

void CamFixTo::LateUpdate() {
    if (!Pos) return;
    transform()->SetPositionAndRotation(Pos->position(), Pos->rotation());
}

}  // namespace game
