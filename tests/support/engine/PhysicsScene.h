#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class TerrainData;
}  // namespace engine

namespace engine_test {

// Small builders for physics scenes made of engine parts only.
class PhysicsScene {
public:
    // A static box, its centre at `center`.
    static engine::BoxCollider* Ground(const engine::Vector3& center, const engine::Vector3& size,
                                       const engine::Quaternion& rotation = engine::Quaternion::identity);
    // A dynamic box of `mass` kg with its centre at `center`.
    static engine::Rigidbody* Box(const engine::Vector3& center, const engine::Vector3& size, float mass = 1.0f);
    // A square terrain of `resolution`² samples over size.x by size.z, its corner at `corner`; `height(x, z)`
    // gives 0..1 of size.y at the normalised sample coordinates.
    static std::shared_ptr<engine::TerrainData> Terrain(const engine::Vector3& corner, const engine::Vector3& size,
                                                        int resolution,
                                                        const std::function<float(float, float)>& height);
};

}  // namespace engine_test
