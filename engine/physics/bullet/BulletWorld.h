#pragma once
// The Bullet objects of one physics world and its layer collision matrix; only for the physics module's sources.
#include <array>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>

namespace engine::detail {

class BulletWorld {
public:
    static constexpr int kLayerCount = 32;

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }

    // Bit b of layerMask(a) is set when layers a and b collide.
    std::uint32_t layerMask(int layer) const;
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

private:
    class PairFilter;

    std::unique_ptr<PairFilter> filter_;  // outlives the world that points to it
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::array<std::uint32_t, kLayerCount> masks_;
};

}  // namespace engine::detail
