/*
 * Builds a hill terrain from a formula and drives Bullet raycast vehicles over it. Hill is the one
 * source of height: the constructor samples it into the heightfield, and GroundAt evaluates it
 * again to place the cars. Step sets the wheel forces from the current speed, then advances the
 * world. The world holds plain pointers to bodies and vehicles owned here, so the destructor
 * detaches them first.
 */
#include "bench/support/BenchTerrain.h"

#include <algorithm>
#include <cmath>

#include "tests/support/engine/PhysicsTestVehicle.h"

namespace bench {
namespace {

using engine::Vector3;
using engine_test::PhysicsTestVehicle;

constexpr float kSpacing = 25.0f;
constexpr float kTorque = 400.0f;

}  // namespace

float CruiseTorque(float speed) { return std::clamp(kTorque * (kCruise - speed), -kTorque, kTorque); }

// Stays within 0.42..0.58, inside the 0..1 range declared to the heightfield shape.
float Hill(float x, float z) { return 0.5f + 0.08f * std::sin(x * 25.0f) * std::cos(z * 19.0f); }

// Fills a 5 by 5 grid row by row, centred on the origin: index 0 is (-50, 0, -50), 12 is the
// origin and 24 is (50, 0, 50).
Vector3 Spot(int index) {
    const int column = index % 5, row = index / 5;
    return {(static_cast<float>(column) - 2.0f) * kSpacing, 0.0f, (static_cast<float>(row) - 2.0f) * kSpacing};
}

float GroundAt(const Vector3& p) {
    return kTerrainCorner.y +
           kTerrainSize.y * Hill((p.x - kTerrainCorner.x) / kTerrainSize.x, (p.z - kTerrainCorner.z) / kTerrainSize.z);
}

BulletVehicles::BulletVehicles(int count)
    : dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
      raycaster_(&world_),
      wheelRadius_(PhysicsTestVehicle::Settings{}.wheelRadius) {
    world_.getDispatchInfo().m_deterministicOverlappingPairs = true;
    heights_.resize(kResolution * kResolution);
    // 129 samples span 128 cells, so dividing by 128 puts the last sample exactly at 1. A cell is
    // 400 / 128 = 3.125 m wide.
    const float last = kResolution - 1;
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x) heights_[z * kResolution + x] = Hill(x / last, z / last);
    // The shape reads heights_ in place, so the vector must not be resized afterwards.
    terrain_ =
        std::make_unique<btHeightfieldTerrainShape>(kResolution, kResolution, heights_.data(), 0.0f, 1.0f, 1, false);
    terrain_->setLocalScaling(btVector3(kTerrainSize.x / last, kTerrainSize.y, kTerrainSize.z / last));
    // Bullet centres a heightfield on the middle of its height range, so the body is raised by
    // half of it, here 10 m.
    btTransform at(btQuaternion::getIdentity(), btVector3(0, kTerrainCorner.y + kTerrainSize.y * 0.5f, 0));
    ground_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, terrain_.get()));
    ground_->setWorldTransform(at);
    world_.addRigidBody(ground_.get());

    const PhysicsTestVehicle::Settings s;
    box_ = std::make_unique<btBoxShape>(btVector3(s.bodySize.x, s.bodySize.y, s.bodySize.z) * 0.5f);
    chassis_.addChildShape(btTransform::getIdentity(), box_.get());
    btVector3 inertia;
    chassis_.calculateLocalInertia(s.mass, inertia);
    // Bullet multiplies the suspension force by the chassis mass, hence the division here.
    tuning_.m_suspensionStiffness = s.spring.spring / s.mass;
    tuning_.m_suspensionDamping = s.spring.damper / s.mass;
    tuning_.m_suspensionCompression = s.spring.damper / s.mass;
    tuning_.m_maxSuspensionTravelCm = s.suspensionDistance * 100.0f;
    for (int i = 0; i < count; ++i) {
        Vector3 p = Spot(i);
        p.y = GroundAt(p) + PhysicsTestVehicle::RestHeight(s) + 0.3f;
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(s.mass, nullptr, &chassis_, inertia));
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
        // Set once for the two front wheels, in radians (20 degrees is about 0.349).
        vehicle->setSteeringValue(kSteer * 3.14159265f / 180.0f, 0);
        vehicle->setSteeringValue(kSteer * 3.14159265f / 180.0f, 1);
        world_.addVehicle(vehicle.get());
        bodies_.push_back(std::move(body));
        vehicles_.push_back(std::move(vehicle));
    }
}

// Members declared after world_ are destroyed before it, so it must let go of them here.
BulletVehicles::~BulletVehicles() {
    for (auto& v : vehicles_) world_.removeVehicle(v.get());
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
    world_.removeRigidBody(ground_.get());
}

void BulletVehicles::Step() {
    for (auto& v : vehicles_) {
        // The speed comes in km/h: 14.4 becomes 4 m/s. Torque over radius gives the force, applied
        // to each of the four wheels.
        const float force = CruiseTorque(v->getCurrentSpeedKmHour() / 3.6f) / wheelRadius_;
        for (int w = 0; w < 4; ++w) v->applyEngineForce(force, w);
    }
    world_.stepSimulation(kStep, 1, kStep);
}

// Reads the first car, so the count given to the constructor must be at least 1.
float BulletVehicles::speed() const { return vehicles_.front()->getCurrentSpeedKmHour() / 3.6f; }

}  // namespace bench
