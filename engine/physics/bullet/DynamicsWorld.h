#pragma once
// Bullet's world as the physics layer steps it; only for the physics module's sources.
#include <btBulletDynamicsCommon.h>
#include <vector>

namespace engine::detail {

// A collider's own collision object (a static collider, a trigger) gets its box from the physics layer each
// time it is placed, so the step recomputes only the boxes of rigid bodies: a track's hundreds of static
// pieces cost nothing on a step, and the broadphase keeps them in its tree of objects that do not move. The
// rigid bodies are listed apart, in the world's order, whenever objects come or go.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

private:
    std::vector<btCollisionObject*> bodies_;
    bool bodiesStale_ = true;
};

}  // namespace engine::detail
