#pragma once
// A ray against one of the engine's heightfields; only for the physics module's sources and tests.
#include <btBulletCollisionCommon.h>

namespace engine::detail {

class HeightfieldShape;

// What btCollisionWorld::rayTestSingle does for an object of that shape, walked over the samples in place of
// Bullet's general path: the same cells in the same order, the same two triangles a cell and the same
// arithmetic, so the callback is handed the same hits, to the bit, in the same order.
void RayTestHeightfield(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                        const HeightfieldShape& shape, btCollisionWorld::RayResultCallback& callback);

}  // namespace engine::detail
