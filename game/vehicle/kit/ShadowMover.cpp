/*
 * Start stores the object's own x angle before Update begins overwriting the rotation; without a
 * followed object, Update leaves the transform alone.
 */
#include "game/vehicle/kit/ShadowMover.h"

#include "engine/core/Transform.h"

namespace game {

void ShadowMover::setDummy(engine::Transform* dummy) { dummyToFollow = dummy; }

void ShadowMover::Start() { firstRotX = transform()->eulerAngles().x; }

void ShadowMover::Update() {
    if (!dummyToFollow) return;
    transform()->SetPosition(dummyToFollow->position());
    const engine::Vector3 target = dummyToFollow->eulerAngles();
    transform()->SetEulerAngles({firstRotX, target.y, target.z});
}

}  // namespace game
