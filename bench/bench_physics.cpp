#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/TerrainData.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/PhysicsTestVehicle.h"
#include "tests/support/engine/TestRuntime.h"

namespace {

using engine::Vector3;
using engine_test::PhysicsTestVehicle;

constexpr float kStep = 0.02f;
constexpr int kResolution = 129;
const Vector3 kTerrainSize{400.0f, 20.0f, 400.0f};
const Vector3 kTerrainCorner{-200.0f, 0.0f, -200.0f};
constexpr float kSpacing = 25.0f;
constexpr float kSteer = 20.0f;
constexpr float kTorque = 400.0f;
constexpr float kCruise = 5.0f;
constexpr int kWarmUpSteps = 100;

// Both kinds of car hold kCruise m/s round their circles, so a long run keeps them driving on the terrain.
float CruiseTorque(float speed) { return std::clamp(kTorque * (kCruise - speed), -kTorque, kTorque); }

// Rolling hills, 0..1 of the terrain height.
float Hill(float x, float z) { return 0.5f + 0.08f * std::sin(x * 25.0f) * std::cos(z * 19.0f); }

Vector3 Spot(int index) {
    const int column = index % 5, row = index / 5;
    return {(static_cast<float>(column) - 2.0f) * kSpacing, 0.0f, (static_cast<float>(row) - 2.0f) * kSpacing};
}

float GroundAt(const Vector3& p) {
    return kTerrainCorner.y +
           kTerrainSize.y * Hill((p.x - kTerrainCorner.x) / kTerrainSize.x, (p.z - kTerrainCorner.z) / kTerrainSize.z);
}

// The engine's four-wheel test vehicles on a terrain collider, stepped through the physics world.
void BM_EngineWheelColliders(benchmark::State& state) {
    engine_test::TestRuntime game;
    engine_test::PhysicsScene::Terrain(kTerrainCorner, kTerrainSize, kResolution, Hill);
    std::vector<PhysicsTestVehicle> cars;
    for (int i = 0; i < state.range(0); ++i) {
        Vector3 p = Spot(i);
        p.y = GroundAt(p) + PhysicsTestVehicle::RestHeight({}) + 0.3f;
        cars.push_back(PhysicsTestVehicle::Build(p));
        cars.back().SetSteerAngle(kSteer);
    }
    engine::PhysicsWorld& world = *engine::PhysicsWorld::Current();
    const auto step = [&] {
        for (auto& car : cars) car.SetMotorTorque(CruiseTorque(car.forwardSpeed()));
        world.Step(kStep);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for (auto _ : state) step();
    state.counters["speed"] = cars.front().forwardSpeed();
}
BENCHMARK(BM_EngineWheelColliders)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// The same vehicles as Bullet's own btRaycastVehicle on the same heightfield.
class BulletVehicles {
public:
    explicit BulletVehicles(int count)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_), raycaster_(&world_) {
        world_.getDispatchInfo().m_deterministicOverlappingPairs = true;
        heights_.resize(kResolution * kResolution);
        const float last = kResolution - 1;
        for (int z = 0; z < kResolution; ++z)
            for (int x = 0; x < kResolution; ++x) heights_[z * kResolution + x] = Hill(x / last, z / last);
        terrain_ = std::make_unique<btHeightfieldTerrainShape>(kResolution, kResolution, heights_.data(), 0.0f, 1.0f, 1,
                                                               false);
        terrain_->setLocalScaling(btVector3(kTerrainSize.x / last, kTerrainSize.y, kTerrainSize.z / last));
        btTransform at(btQuaternion::getIdentity(), btVector3(0, kTerrainCorner.y + kTerrainSize.y * 0.5f, 0));
        ground_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, terrain_.get()));
        ground_->setWorldTransform(at);
        world_.addRigidBody(ground_.get());

        const PhysicsTestVehicle::Settings s;
        box_ = std::make_unique<btBoxShape>(btVector3(s.bodySize.x, s.bodySize.y, s.bodySize.z) * 0.5f);
        chassis_.addChildShape(btTransform::getIdentity(), box_.get());
        btVector3 inertia;
        chassis_.calculateLocalInertia(s.mass, inertia);
        tuning_.m_suspensionStiffness = s.spring.spring / s.mass;
        tuning_.m_suspensionDamping = s.spring.damper / s.mass;
        tuning_.m_suspensionCompression = s.spring.damper / s.mass;
        tuning_.m_maxSuspensionTravelCm = s.suspensionDistance * 100.0f;
        for (int i = 0; i < count; ++i) {
            Vector3 p = Spot(i);
            p.y = GroundAt(p) + PhysicsTestVehicle::RestHeight(s) + 0.3f;
            auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(s.mass, nullptr, &chassis_, inertia));
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(body.get());
            auto vehicle = std::make_unique<btRaycastVehicle>(tuning_, body.get(), &raycaster_);
            vehicle->setCoordinateSystem(0, 1, 2);
            for (int w = 0; w < 4; ++w) {
                const float x = (w % 2 == 0) ? -s.halfTrack : s.halfTrack;
                const float z = (w < 2) ? s.halfWheelbase : -s.halfWheelbase;
                vehicle->addWheel(btVector3(x, -s.wheelDrop, z), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                  s.suspensionDistance, s.wheelRadius, tuning_, w < 2);
            }
            vehicle->setSteeringValue(kSteer * 3.14159265f / 180.0f, 0);
            vehicle->setSteeringValue(kSteer * 3.14159265f / 180.0f, 1);
            world_.addVehicle(vehicle.get());
            bodies_.push_back(std::move(body));
            vehicles_.push_back(std::move(vehicle));
        }
    }
    ~BulletVehicles() {
        for (auto& v : vehicles_) world_.removeVehicle(v.get());
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        world_.removeRigidBody(ground_.get());
    }

    void Step() {
        for (auto& v : vehicles_) {
            const float force = CruiseTorque(v->getCurrentSpeedKmHour() / 3.6f) / wheelRadius_;
            for (int w = 0; w < 4; ++w) v->applyEngineForce(force, w);
        }
        world_.stepSimulation(kStep, 1, kStep);
    }
    float speed() const { return vehicles_.front()->getCurrentSpeedKmHour() / 3.6f; }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btDefaultVehicleRaycaster raycaster_;
    btRaycastVehicle::btVehicleTuning tuning_;
    float wheelRadius_ = PhysicsTestVehicle::Settings{}.wheelRadius;
    std::vector<float> heights_;
    std::unique_ptr<btHeightfieldTerrainShape> terrain_;
    std::unique_ptr<btRigidBody> ground_;
    std::unique_ptr<btBoxShape> box_;
    btCompoundShape chassis_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
};

void BM_BulletRaycastVehicle(benchmark::State& state) {
    BulletVehicles vehicles(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpSteps; ++i) vehicles.Step();
    for (auto _ : state) vehicles.Step();
    state.counters["speed"] = vehicles.speed();
}
BENCHMARK(BM_BulletRaycastVehicle)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
