#include "engine/physics/bullet/BulletWorld.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BoxTerrainAlgorithm.h"
#include "engine/physics/bullet/DynamicsWorld.h"
#include "engine/physics/bullet/HeightfieldShape.h"
#include "engine/physics/bullet/ProxyLookup.h"

namespace engine::detail {
namespace {

const PhysicMaterial kDefaultMaterial;

int LayerOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyObject)
        return static_cast<BodyProxy*>(object->getUserPointer())->owner->gameObject()->layer;
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderProxy*>(object->getUserPointer())->owner->gameObject()->layer;
    return 0;
}

bool IsDynamicBody(const BodyProxy* body) { return body && !body->owner->isKinematic(); }

bool IsTrigger(const btCollisionObject* object) {
    return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

const PhysicMaterial& MaterialOf(const btCollisionObjectWrapper* wrap, int partId, int index) {
    const ColliderProxy* c = ColliderOf(wrap->getCollisionObject(), partId, index);
    if (c && c->owner->sharedMaterial()) return *c->owner->sharedMaterial();
    return kDefaultMaterial;
}

// A terrain fills its edge table where contacts reach it.
void PrepareEdges(const btCollisionObjectWrapper* wrap, int partId, int index) {
    if (const auto* field = HeightfieldShape::Of(wrap->getCollisionObject()->getCollisionShape()))
        field->PrepareEdges(partId, index);
}

bool IsStaticTriangle(const btCollisionObjectWrapper* wrap) {
    return wrap->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE &&
           wrap->getCollisionObject()->isStaticObject();
}

bool IsMovingConvex(const btCollisionObjectWrapper* wrap) {
    return wrap->getCollisionShape()->isConvex() && !wrap->getCollisionObject()->isStaticOrKinematicObject();
}

// The front of a static triangle in world space: its winding's side, as rays see it; a terrain's is always up.
btVector3 FrontOf(const btCollisionObjectWrapper* wrap) {
    const auto* triangle = static_cast<const btTriangleShape*>(wrap->getCollisionShape());
    btVector3 normal;
    triangle->calcNormal(normal);
    const bool terrain = wrap->getCollisionObject()->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
    if (terrain && normal.y() < 0) normal = -normal;
    return wrap->getWorldTransform().getBasis() * normal;
}

// Static triangle geometry (a terrain, a mesh without a body) is solid behind its front face. A body pressed in
// past its middle would be pushed on through the back, into what lies beneath, and squeezed there until it is
// shot out; it is pushed back out through the front instead, by the depth of its deepest point.
void KeepInFront(btManifoldPoint& cp, const btCollisionObjectWrapper* triangleWrap,
                 const btCollisionObjectWrapper* bodyWrap, bool triangleIsB) {
    const btVector3 front = FrontOf(triangleWrap);
    const btVector3 push = triangleIsB ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    if (push.dot(front) >= 0) return;
    const auto* convex = static_cast<const btConvexShape*>(bodyWrap->getCollisionShape());
    const btTransform& pose = bodyWrap->getWorldTransform();
    const btVector3 deepest = pose(convex->localGetSupportingVertex(-front * pose.getBasis()));
    const auto* triangle = static_cast<const btTriangleShape*>(triangleWrap->getCollisionShape());
    const btScalar depth = front.dot(deepest - triangleWrap->getWorldTransform()(triangle->m_vertices1[0]));
    const btVector3 onSurface = deepest - front * depth;
    cp.m_distance1 = depth;
    cp.m_normalWorldOnB = triangleIsB ? front : -front;
    cp.m_positionWorldOnA = triangleIsB ? deepest : onSurface;
    cp.m_positionWorldOnB = triangleIsB ? onSurface : deepest;
    const btCollisionObjectWrapper* a = triangleIsB ? bodyWrap : triangleWrap;
    const btCollisionObjectWrapper* b = triangleIsB ? triangleWrap : bodyWrap;
    cp.m_localPointA = a->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnA);
    cp.m_localPointB = b->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnB);
}

// Smooths internal mesh edges, keeps bodies out of static geometry and combines the two colliders' materials.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int partId0, int index0,
                  const btCollisionObjectWrapper* wrap1, int partId1, int index1) {
    PrepareEdges(wrap0, partId0, index0);
    PrepareEdges(wrap1, partId1, index1);
    btAdjustInternalEdgeContacts(cp, wrap1, wrap0, partId1, index1);
    btAdjustInternalEdgeContacts(cp, wrap0, wrap1, partId0, index0);
    if (IsStaticTriangle(wrap1) && IsMovingConvex(wrap0)) KeepInFront(cp, wrap1, wrap0, true);
    if (IsStaticTriangle(wrap0) && IsMovingConvex(wrap1)) KeepInFront(cp, wrap0, wrap1, false);
    const PhysicMaterial& a = MaterialOf(wrap0, partId0, index0);
    const PhysicMaterial& b = MaterialOf(wrap1, partId1, index1);
    cp.m_combinedFriction =
        PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
    cp.m_combinedRestitution = PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    return true;
}

// Beyond the box the narrow phase asks a terrain about (a shape's margin over the broad phase's box).
constexpr btScalar kTerrainQueryPad = 0.1f;

bool HasContacts(btCollisionAlgorithm* algorithm) {
    if (!algorithm) return false;
    thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        if (manifolds[i]->getNumContacts() > 0) return true;
    return false;
}

// True when `field`'s object cannot find a triangle near the other's box: its narrow phase would add nothing.
bool ClearOf(const btCollisionObject* field, const btBroadphaseProxy* other) {
    const auto* shape = HeightfieldShape::Of(field->getCollisionShape());
    if (!shape) return false;
    btVector3 min, max;
    btTransformAabb(other->m_aabbMin, other->m_aabbMax, shape->getMargin() + kTerrainQueryPad,
                    field->getWorldTransform().inverse(), min, max);
    return !shape->MayTouch(min, max);
}

// A body riding above a terrain, with no contact points left from before, skips the narrow phase of the pair
// (for a truck, every part of its compound against the terrain) that would find nothing.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if ((ClearOf(a, pair.m_pProxy1) || ClearOf(b, pair.m_pProxy0)) && !HasContacts(pair.m_algorithm)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

// Pairs form only where the layers collide and at least one side is a rigid body; colliders of one body never
// meet each other; without a trigger, one side must be a dynamic body.
class BulletWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletWorld& owner) : owner_(owner) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const BodyProxy* bodyA = BodyOf(a);
        const BodyProxy* bodyB = BodyOf(b);
        if (!bodyA && !bodyB) return false;
        if (bodyA == bodyB) return false;
        if (!IsTrigger(a) && !IsTrigger(b) && !IsDynamicBody(bodyA) && !IsDynamicBody(bodyB)) return false;
        return owner_.LayersCollide(LayerOf(a), LayerOf(b));
    }

private:
    const BulletWorld& owner_;
};

BulletWorld::BulletWorld()
    : filter_(std::make_unique<PairFilter>(*this)),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(
          std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {
    masks_.fill(~std::uint32_t{0});
    world_->getDispatchInfo().m_deterministicOverlappingPairs = true;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    gContactAddedCallback = &ContactAdded;
    dispatcher_->setNearCallback(&NearCallback);
    BoxTerrainAlgorithm::Register(*dispatcher_);
}

BulletWorld::~BulletWorld() = default;

std::uint32_t BulletWorld::layerMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? masks_[static_cast<std::size_t>(layer)] : 0;
}

bool BulletWorld::LayersCollide(int a, int b) const {
    return b >= 0 && b < kLayerCount && (layerMask(a) >> b & 1u) != 0;
}

void BulletWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    const auto set = [collide](std::uint32_t& mask, int bit) {
        mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit));
    };
    set(masks_[static_cast<std::size_t>(a)], b);
    set(masks_[static_cast<std::size_t>(b)], a);
}

}  // namespace engine::detail
