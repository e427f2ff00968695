#include "engine/physics/bullet/BoxTerrainAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <cmath>
#include <limits>
#include <new>
#include <typeinfo>

#include "engine/physics/bullet/HeightfieldShape.h"

namespace engine::detail {
namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
// How many times the estimated rounding the distance must clear: the estimate counts each rounding once.
constexpr float kSafety = 4.0f;
// Rounding of Bullet's world-space vertices and edges, in units of epsilon × the coordinates' size.
constexpr float kVertexRounding = 6.0f;
// Rounding of the two dot products, the support point and this test's own sums, in the same units.
constexpr float kDotRounding = 20.0f;

float L1(const btVector3& v) { return std::fabs(v.x()) + std::fabs(v.y()) + std::fabs(v.z()); }

const btBoxShape* PlainBox(const btCollisionShape* shape) {
    return shape->getShapeType() == BOX_SHAPE_PROXYTYPE && typeid(*shape) == typeid(btBoxShape)
               ? static_cast<const btBoxShape*>(shape)
               : nullptr;
}

// Puts the box before the terrain's walk for as long as the narrow phase runs.
class BoxOnTerrain {
public:
    BoxOnTerrain(const HeightfieldShape& terrain, const HeightfieldShape::BoxContact& contact) : terrain_(terrain) {
        terrain_.SetBoxContact(&contact);
    }
    ~BoxOnTerrain() { terrain_.SetBoxContact(nullptr); }
    BoxOnTerrain(const BoxOnTerrain&) = delete;
    BoxOnTerrain& operator=(const BoxOnTerrain&) = delete;

private:
    const HeightfieldShape& terrain_;
};

}  // namespace

BoxBesideTriangles::BoxBesideTriangles(const btBoxShape& box, const btTransform& boxPose,
                                       const btTransform& terrainPose, float threshold)
    : inTerrain_(terrainPose.inverseTimes(boxPose)),
      half_(box.getHalfExtentsWithMargin()),
      threshold_(threshold),
      terrainReach_(L1(terrainPose.getOrigin())) {}

// The narrow phase takes the normal n of the triangle in world space and the box's support points along ±n; the
// distance on either side is n·(v0 − centre) ∓ Σ hᵢ|n·axisᵢ| here, the same quantity in the terrain's frame.
bool BoxBesideTriangles::Separated(const btVector3* triangle) const {
    const btVector3 e1 = triangle[1] - triangle[0];
    const btVector3 e2 = triangle[2] - triangle[0];
    const btVector3 normal = e1.cross(e2);
    const float length = normal.length();
    if (!(length > 0.0f)) return false;
    const btVector3 n = normal / length;
    const btVector3 toCorner = triangle[0] - inTerrain_.getOrigin();
    const btVector3 axes = n * inTerrain_.getBasis();  // n in the box's axes
    const float reach =
        half_.x() * std::fabs(axes.x()) + half_.y() * std::fabs(axes.y()) + half_.z() * std::fabs(axes.z());
    const float gap = std::fabs(n.dot(toCorner)) - reach;
    // Bullet's rounding: of the vertices in world space (its normal's direction), then of its sums.
    const float size = terrainReach_ + L1(triangle[0]) + L1(toCorner) + L1(half_);
    const float edges = L1(e1) + L1(e2);
    const float turn = kEpsilon * (kVertexRounding * size * edges + L1(e1) * L1(e2)) / length;
    const float slack = kSafety * (turn * (L1(toCorner) + L1(half_)) + kDotRounding * kEpsilon * size);
    return gap > threshold_ + slack;
}

void BoxTerrainAlgorithm::processCollision(const btCollisionObjectWrapper* body0Wrap,
                                           const btCollisionObjectWrapper* body1Wrap,
                                           const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) {
    const bool terrainFirst = body0Wrap->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* boxWrap = terrainFirst ? body1Wrap : body0Wrap;
    const btCollisionObjectWrapper* terrainWrap = terrainFirst ? body0Wrap : body1Wrap;
    const btBoxShape* box = PlainBox(boxWrap->getCollisionShape());
    const HeightfieldShape* terrain = HeightfieldShape::Of(terrainWrap->getCollisionShape());
    if (!box || !terrain) {
        btConvexConcaveCollisionAlgorithm::processCollision(body0Wrap, body1Wrap, dispatchInfo, resultOut);
        return;
    }
    const HeightfieldShape::BoxContact contact{box, &boxWrap->getWorldTransform(), &terrainWrap->getWorldTransform(),
                                               resultOut->m_closestPointDistanceThreshold};
    const BoxOnTerrain scope(*terrain, contact);
    btConvexConcaveCollisionAlgorithm::processCollision(body0Wrap, body1Wrap, dispatchInfo, resultOut);
}

btCollisionAlgorithm* BoxTerrainAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0Wrap,
    const btCollisionObjectWrapper* body1Wrap) {
    // The dispatcher's pool is sized for Bullet's own algorithms.
    static_assert(sizeof(BoxTerrainAlgorithm) == sizeof(btConvexConcaveCollisionAlgorithm));
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxTerrainAlgorithm));
    return new (memory) BoxTerrainAlgorithm(info, body0Wrap, body1Wrap, m_swapped);
}

void BoxTerrainAlgorithm::Register(btCollisionDispatcher& dispatcher) {
    static CreateFunc boxFirst;
    static CreateFunc terrainFirst;
    terrainFirst.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TERRAIN_SHAPE_PROXYTYPE, &boxFirst);
    dispatcher.registerCollisionCreateFunc(TERRAIN_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &terrainFirst);
}

}  // namespace engine::detail
