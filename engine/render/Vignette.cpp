/*
 * Looks up the vignette beside a camera and returns it only while active and enabled.
 */
#include "engine/render/Vignette.h"

#include "engine/core/GameObject.h"

namespace engine {

const Vignette* Vignette::On(const Behaviour& camera) {
    const Vignette* effect = camera.GetComponent<Vignette>();
    return effect && effect->isActiveAndEnabled() ? effect : nullptr;
}

}  // namespace engine
