#include <gtest/gtest.h>
#include <cstdio>
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/PhysicsTestVehicle.h"

namespace engine_test {
using Scratch = PhysicsFixture;
using engine::Vector3; using engine::Quaternion;
TEST_F(Scratch, Slope) {
  for (float heading : {0.0f, 90.0f, 180.0f}) {
    Fresh();
    const Quaternion slope = Quaternion::Euler(-10.0f, 0.0f, 0.0f);
    const Vector3 normal = slope * Vector3::up;
    PhysicsScene::Ground(-normal * 0.5f, {60, 1, 60}, slope);
    auto car = PhysicsTestVehicle::Build(normal * (PhysicsTestVehicle::RestHeight({}) + 0.02f), slope * Quaternion::Euler(0, heading, 0));
    car.SetBrakeTorque(5000.0f);
    for (int i = 0; i < 600; ++i) { Steps(1); if (i % 50 == 0) {
      engine::WheelHit h; car.wheels[0]->GetGroundHit(h);
      auto v = car.body->velocity(); auto p = car.body->position();
      printf("h=%.0f t=%.2f p=(%.3f %.3f %.3f) v=(%.4f %.4f %.4f) rpm=%.4f fs=%.4f ss=%.4f F=%.0f\n", heading, i*0.02, p.x,p.y,p.z, v.x,v.y,v.z, car.wheels[0]->rpm(), h.forwardSlip, h.sidewaysSlip, h.force);}}
  }
}
}
