#pragma once
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

// The vehicle benchmarks' common ground and baseline: a 129² heightfield of rolling hills, spots for up to
// 25 cars on it, and Bullet's own btRaycastVehicle driving the engine's four-wheel test vehicle there.
namespace bench {

inline constexpr float kStep = 0.02f;
inline constexpr int kResolution = 129;
inline const engine::Vector3 kTerrainSize{400.0f, 20.0f, 400.0f};
inline const engine::Vector3 kTerrainCorner{-200.0f, 0.0f, -200.0f};
inline constexpr float kSteer = 20.0f;
inline constexpr float kCruise = 5.0f;
inline constexpr int kWarmUpSteps = 100;

// The wheel torque that holds kCruise m/s round the cars' circles, so a long run keeps them on the terrain.
float CruiseTorque(float speed);
// Rolling hills, 0..1 of the terrain height, at normalised terrain coordinates.
float Hill(float x, float z);
// Where car `index` starts (height 0).
engine::Vector3 Spot(int index);
// The terrain's height under a point.
float GroundAt(const engine::Vector3& p);

// The engine's test vehicles as btRaycastVehicles on the same heightfield, in a world of their own.
class BulletVehicles {
public:
    explicit BulletVehicles(int count);
    ~BulletVehicles();
    BulletVehicles(const BulletVehicles&) = delete;
    BulletVehicles& operator=(const BulletVehicles&) = delete;

    void Step();
    float speed() const;

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btDefaultVehicleRaycaster raycaster_;
    btRaycastVehicle::btVehicleTuning tuning_;
    float wheelRadius_;
    std::vector<float> heights_;
    std::unique_ptr<btHeightfieldTerrainShape> terrain_;
    std::unique_ptr<btRigidBody> ground_;
    std::unique_ptr<btBoxShape> box_;
    btCompoundShape chassis_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
};

}  // namespace bench
