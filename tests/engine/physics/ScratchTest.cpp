/*
 * Prints how a test car drives over bumpy terrain for reading by eye; it asserts nothing.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cmath>
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/PhysicsTestVehicle.h"

namespace engine_test {
using Scratch = PhysicsFixture;
using engine::Vector3; using engine::Quaternion;
// Heights swing between 0.42 and 0.58 of the terrain's height, so 8.4 to 11.6 m at 20 m.
float Hill(float x, float z) { return 0.5f + 0.08f * std::sin(x * 25.0f) * std::cos(z * 19.0f); }
TEST_F(Scratch, Bench) {
    PhysicsScene::Terrain({-200,0,-200}, {400,20,400}, 129, Hill);
    // World x and z of 0 are the terrain's middle, hence 0.5; the car starts 0.3 m above its rest
    // height.
    Vector3 p{0,0,0}; p.y = 20*Hill(0.5f,0.5f) + PhysicsTestVehicle::RestHeight({}) + 0.3f;
    auto car = PhysicsTestVehicle::Build(p);
    car.SetMotorTorque(150); car.SetSteerAngle(20);
    // 300 steps are 6 s, printed every 30th step.
    for (int i = 0; i < 300; ++i) { world().Step(0.02f); if (i%30==0) { engine::WheelHit h; bool g = car.wheels[0]->GetGroundHit(h);
      auto q = car.body->position(); printf("p=(%.2f %.2f %.2f) v=%.3f g=%d F=%.0f up=%.3f\n", q.x,q.y,q.z, car.forwardSpeed(), g, h.force, car.root->transform()->up().y);} }
}
}
