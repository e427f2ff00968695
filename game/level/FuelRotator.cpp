/*
 * Turns the can by coinSpeed per fixed step, so its spin does not depend on the frame rate.
 */
#include "game/level/FuelRotator.h"

namespace game {

void FuelRotator::FixedUpdate() {
    if (canUpdate && coinTrans) coinTrans->Rotate(engine::Vector3::up, coinSpeed);
}

}  // namespace game
