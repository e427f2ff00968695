#pragma once
// From Bullet objects back to the engine's colliders and bodies; only for the physics module's sources.
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine::detail {

inline BodyProxy* BodyOf(const btCollisionObject* object) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kBodyObject) return static_cast<BodyProxy*>(object->getUserPointer());
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderProxy*>(object->getUserPointer())->body;
    return nullptr;
}

// partId -1 with an index names a compound child; a triangle's ids (from a concave child) do not, and then the
// body's first concave child is meant.
inline ColliderProxy* ColliderOf(const btCollisionObject* object, int partId, int index) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderProxy*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const auto& solids = static_cast<BodyProxy*>(object->getUserPointer())->solids;
    if (solids.empty()) return nullptr;
    if (partId == -1 && index >= 0 && static_cast<std::size_t>(index) < solids.size()) return solids[index];
    for (ColliderProxy* c : solids)
        if (c->shape && c->shape->shape->isConcave()) return c;
    return solids.front();
}

}  // namespace engine::detail
