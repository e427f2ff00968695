#pragma once
// A collider's Bullet shape with everything it points into; only for the physics module's sources.
#include <btBulletCollisionCommon.h>
#include <memory>
#include <vector>

#include "engine/physics/bullet/TerrainSamples.h"

namespace engine::detail {

struct ShapeHolder {
    std::unique_ptr<btCollisionShape> shape;
    // Where the shape sits in the collider's frame (centre offsets, the heightfield's re-centring).
    btTransform offset = btTransform::getIdentity();
    // Used to place an automatic centre of mass; 0 for shapes that carry no mass.
    float volume = 0.0f;

    // Data that a mesh or heightfield shape reads in place and that must outlive it.
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::vector<float> heights;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    std::shared_ptr<const TerrainSamples> terrain;

    ~ShapeHolder() {
        shape.reset();  // before the data it reads
    }
};

}  // namespace engine::detail
