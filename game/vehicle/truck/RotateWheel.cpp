/*
 * Goes through local Euler angles; an unset followTran leaves the rotation alone.
 */
#include "game/vehicle/truck/RotateWheel.h"

namespace game {

void RotateWheel::Update() {
    if (followTran) transform()->SetLocalEulerAngles(followTran->localEulerAngles());
}

}  // namespace game
