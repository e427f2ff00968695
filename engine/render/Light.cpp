/*
 * Lists the light in RenderWorld while enabled; disabling uses Find to avoid creating one.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() { RenderWorld::Current().Add(*this); }

void Light::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find()) world->Remove(*this);
}

}  // namespace engine
