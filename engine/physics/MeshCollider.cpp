#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/assets/Mesh.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ShapeHolder.h"

namespace engine {
namespace {

// Bullet's default hull margin would grow the hull by 4 cm.
constexpr float kHullMargin = 0.01f;

float BoxVolume(const btVector3& min, const btVector3& max) {
    const btVector3 d = max - min;
    return d.x() * d.y() * d.z();
}

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    if (convex_ == value) return;
    convex_ = value;
    ShapeChanged();
}

std::uint64_t MeshCollider::sourceVersion() const { return mesh_ ? mesh_->version() : 0; }

std::unique_ptr<detail::ShapeHolder> MeshCollider::BuildShape(const Vector3& scale, bool convex) const {
    if (!mesh_ || mesh_->vertexCount() == 0) return nullptr;
    auto holder = std::make_unique<detail::ShapeHolder>();
    holder->vertices.reserve(mesh_->vertices().size());
    for (const Vector3& v : mesh_->vertices()) holder->vertices.push_back(detail::ToBt(Vector3::Scale(v, scale)));

    if (convex || convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(kHullMargin);
        for (const btVector3& v : holder->vertices) hull->addPoint(v, false);
        hull->recalcLocalAabb();
        btVector3 min, max;
        hull->getAabb(btTransform::getIdentity(), min, max);
        holder->volume = BoxVolume(min, max);
        holder->shape = std::move(hull);
        holder->vertices.clear();
        return holder;
    }

    holder->indices = mesh_->triangles();
    if (holder->indices.empty()) return nullptr;
    holder->meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(holder->indices.size() / 3), holder->indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(holder->vertices.size()), holder->vertices.front().m_floats,
        static_cast<int>(sizeof(btVector3)));
    auto triangles = std::make_unique<btBvhTriangleMeshShape>(holder->meshInterface.get(), true);
    holder->edgeInfo = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(triangles.get(), holder->edgeInfo.get());
    holder->shape = std::move(triangles);
    return holder;
}

}  // namespace engine
