#include "engine/physics/bullet/DynamicsWorld.h"

namespace engine::detail {

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!btRigidBody::upcast(object)) continue;
        if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
    }
}

}  // namespace engine::detail
