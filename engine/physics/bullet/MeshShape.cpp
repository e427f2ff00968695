/*
 * Builds the two Bullet shapes of a mesh collider and puts each in a ShapeHolder that owns it. The
 * hull takes the scaled vertices into itself, while the triangle mesh reads its vertices, indices
 * and edge table in place, so these are kept in the holder beside it. Only the hull gets a volume;
 * the mesh keeps the holder's 0.
 */
#include "engine/physics/bullet/MeshShape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/bullet/BulletMath.h"

namespace engine::detail {
namespace {

// Bullet's default hull margin would grow the hull by 4 cm.
constexpr float kHullMargin = 0.01f;

float BoxVolume(const btVector3& min, const btVector3& max) {
    const btVector3 d = max - min;
    return d.x() * d.y() * d.z();
}

std::vector<btVector3> Scaled(const std::vector<Vector3>& vertices, const Vector3& scale) {
    std::vector<btVector3> scaled;
    scaled.reserve(vertices.size());
    for (const Vector3& v : vertices) scaled.push_back(ToBt(Vector3::Scale(v, scale)));
    return scaled;
}

}  // namespace

std::unique_ptr<ShapeHolder> BuildHullShape(const std::vector<Vector3>& vertices, const Vector3& scale) {
    auto holder = std::make_unique<ShapeHolder>();
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // False puts off the bounds update that would otherwise run for each point; recalcLocalAabb
    // does it once, and getAabb below depends on it.
    for (const btVector3& v : Scaled(vertices, scale)) hull->addPoint(v, false);
    hull->recalcLocalAabb();
    btVector3 min, max;
    hull->getAabb(btTransform::getIdentity(), min, max);
    // A hull that doesn't fill its box is overrated: a tetrahedron cut from the corner of a unit
    // box counts as about 1, not 1/6.
    holder->volume = BoxVolume(min, max);
    holder->shape = std::move(hull);
    return holder;
}

std::unique_ptr<ShapeHolder> BuildTriangleMeshShape(const std::vector<Vector3>& vertices,
                                                    const std::vector<int>& triangles, const Vector3& scale) {
    if (triangles.empty()) return nullptr;
    auto holder = std::make_unique<ShapeHolder>();
    holder->vertices = Scaled(vertices, scale);
    holder->indices = triangles;
    // The array keeps bare pointers, so neither vector may reallocate from here on. Vertices step
    // by a whole btVector3, which is four scalars, not three.
    holder->meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(holder->indices.size() / 3), holder->indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(holder->vertices.size()), holder->vertices.front().m_floats,
        static_cast<int>(sizeof(btVector3)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(holder->meshInterface.get(), true);
    holder->edgeInfo = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(shape.get(), holder->edgeInfo.get());
    holder->shape = std::move(shape);
    return holder;
}

}  // namespace engine::detail
