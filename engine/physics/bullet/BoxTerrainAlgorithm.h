#pragma once
// A box against the engine's terrain in the narrow phase; only for the physics module's sources and tests.
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

class btCollisionDispatcher;

namespace engine::detail {

// A box in the frame of the terrain it meets, for the early test the narrow phase makes on each triangle: a
// triangle is dropped when the box lies wholly on one side of its plane, farther than the contact threshold.
class BoxBesideTriangles {
public:
    BoxBesideTriangles(const btBoxShape& box, const btTransform& boxPose, const btTransform& terrainPose,
                       float threshold);

    // True only where that test is sure to drop the triangle (given in the terrain's frame): the distance must
    // pass the threshold by more than the rounding of this test and of the narrow phase's own, made in world
    // space, can differ.
    bool Separated(const btVector3* triangle) const;

private:
    btTransform inTerrain_;  // the box's pose in the terrain's frame
    btVector3 half_;         // half extents, margin included
    float threshold_;
    float terrainReach_;  // the terrain's distance from the world origin (L1)
};

// Bullet's convex-against-concave algorithm for a box and a terrain, which tells the terrain's walk which box it
// meets, so the walk drops the triangles the early test would drop before they reach Bullet's callback.
class BoxTerrainAlgorithm : public btConvexConcaveCollisionAlgorithm {
public:
    using btConvexConcaveCollisionAlgorithm::btConvexConcaveCollisionAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0Wrap, const btCollisionObjectWrapper* body1Wrap,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;

    struct CreateFunc : public btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0Wrap,
                                                       const btCollisionObjectWrapper* body1Wrap) override;
    };

    // Makes the dispatcher use it for every box-terrain pair, in either order.
    static void Register(btCollisionDispatcher& dispatcher);
};

}  // namespace engine::detail
