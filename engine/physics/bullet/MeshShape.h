#pragma once
// The Bullet shapes of a mesh collider; only for the physics module's sources.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/bullet/ShapeHolder.h"

namespace engine::detail {

// The convex hull of the scaled vertices.
std::unique_ptr<ShapeHolder> BuildHullShape(const std::vector<Vector3>& vertices, const Vector3& scale);
// The scaled triangles with their internal-edge table; null without triangles.
std::unique_ptr<ShapeHolder> BuildTriangleMeshShape(const std::vector<Vector3>& vertices,
                                                    const std::vector<int>& triangles, const Vector3& scale);

}  // namespace engine::detail
