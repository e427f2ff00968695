/*
 * Keeps a cached list of the world's rigid bodies for the box update of each step. Adding or
 * removing an object only sets bodiesStale_, and the next updateAabbs rebuilds the list before
 * reading it, so pointers to removed objects are never followed.
 */
#include "engine/physics/bullet/DynamicsWorld.h"

namespace engine::detail {

void DynamicsWorld::updateAabbs() {
    if (bodiesStale_) {
        bodies_.clear();
        for (int i = 0; i < m_collisionObjects.size(); ++i)
            if (btRigidBody::upcast(m_collisionObjects[i])) bodies_.push_back(m_collisionObjects[i]);
        bodiesStale_ = false;
    }
    // Sleeping bodies keep their last box unless the world is set to update all.
    for (btCollisionObject* object : bodies_)
        if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    bodiesStale_ = true;
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    bodiesStale_ = true;
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    bodiesStale_ = true;
    btDiscreteDynamicsWorld::addRigidBody(body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    bodiesStale_ = true;
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    // Bullet's removeRigidBody does not pass through the removeCollisionObject override, so the
    // flag has to be set here.
    bodiesStale_ = true;
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

}  // namespace engine::detail
