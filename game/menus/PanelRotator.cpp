/*
 * Runs the wobble in fixed steps: each lowers the intensity, picks a random angle within it and
 * eases the z rotation towards that angle.
 */
#include "game/menus/PanelRotator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace game {

void PanelRotator::Start() { trans = transform(); }

void PanelRotator::FixedUpdate() {
    if (shakeIntensity < 0.0f || !trans) return;
    const float step = engine::Time::deltaTime();
    // From 25.08 at a decay of 40.18 a second, a shake lasts about 0.62 seconds.
    shakeIntensity -= shakeDecay * step;
    const float target = engine::Random::Range(-shakeIntensity, shakeIntensity);
    oldShakeZ = engine::Mathf::Lerp(oldShakeZ, target, step * shakeSmoothTimeCoeff);
    trans->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, oldShakeZ));
}

}  // namespace game
