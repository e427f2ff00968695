#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

// A triangle mesh. Static colliders keep the triangles (front faces only for rays); on a moving rigid body, or
// with `convex`, the mesh becomes its convex hull. Replacing the mesh or changing it in place rebuilds the shape.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool value);

private:
    std::unique_ptr<detail::ShapeHolder> BuildShape(const Vector3& scale, bool convex) const override;
    std::uint64_t sourceVersion() const override;

    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
