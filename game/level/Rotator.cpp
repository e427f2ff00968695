/*
 * Turns the coin by a fixed angle per physics step, so its speed follows the fixed timestep.
 */
#include "game/level/Rotator.h"

namespace game {

void Rotator::Start() {
    coinTrans = transform();
    coinTrans->Rotate(engine::Vector3::up, static_cast<float>(turnCount));
    turnCount += kPhaseStep;
}

void Rotator::FixedUpdate() {
    if (canUpdate && coinTrans) coinTrans->Rotate(engine::Vector3::up, coinSpeed);
}

}  // namespace game
