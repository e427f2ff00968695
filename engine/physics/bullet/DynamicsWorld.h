#pragma once
// Bullet's world as the physics layer steps it; only for the physics module's sources.
#include <btBulletDynamicsCommon.h>

namespace engine::detail {

// A collider's own collision object (a static collider, a trigger) gets its box from the physics layer each
// time it is placed, so the step recomputes only the boxes of rigid bodies: a track's hundreds of static
// pieces cost nothing on a step, and the broadphase keeps them in its tree of objects that do not move.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;
};

}  // namespace engine::detail
