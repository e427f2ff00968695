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
TEST_F(Scratch, Settle) {
    PhysicsScene::Ground({0, -0.5f, 0}, {400, 1, 400});
    PhysicsTestVehicle::Settings st;
    auto car = PhysicsTestVehicle::Build({0, 1.2f, 0}, engine::Quaternion::identity, st);
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        if (i % 25 == 0 || i == 299) {
            engine::WheelHit h; float load = 0;
            for (auto& w : car.wheels) if (w->GetGroundHit(h)) load += h.force;
            printf("t=%.2f y=%.4f vy=%.4f load=%.1f rpm=%.2f\n", i*0.02, car.body->position().y, car.body->velocity().y, load, car.wheels[0]->rpm());
        }
    }
    for (int i = 0; i < 10; ++i) { Steps(1);
        engine::WheelHit h; printf("y=%.5f vy=%.5f w=(%.4f %.4f %.4f) |", car.body->position().y, car.body->velocity().y, car.body->angularVelocity().x, car.body->angularVelocity().y, car.body->angularVelocity().z);
        for (auto& w : car.wheels) { w->GetGroundHit(h); engine::Vector3 p; engine::Quaternion q; w->GetWorldPose(p,q); printf(" F=%.0f py=%.4f", h.force, p.y); } printf("\n"); }
    printf("rest height %.4f\n", PhysicsTestVehicle::RestHeight({}));
    car.SetMotorTorque(300);
    for (int i = 0; i < 150; ++i) { Steps(1); if (i%25==0) { engine::WheelHit h; car.wheels[2]->GetGroundHit(h); printf("v=%.3f rpm=%.1f surf=%.3f fslip=%.3f\n", car.forwardSpeed(), car.wheels[2]->rpm(), car.wheels[2]->rpm()*2*3.14159f/60*0.35f, h.forwardSlip);} }
    car.SetMotorTorque(0);
    for (int i = 0; i < 100; ++i) { Steps(1); if (i%25==0) { engine::WheelHit h; car.wheels[2]->GetGroundHit(h); printf("coast v=%.3f surf=%.3f fslip=%.3f\n", car.forwardSpeed(), car.wheels[2]->rpm()*2*3.14159f/60*0.35f, h.forwardSlip);} }
    car.SetBrakeTorque(3000);
    for (int i = 0; i < 150; ++i) { Steps(1); if (i%10==0) { printf("brake v=%.3f rpm=%.3f z=%.3f\n", car.forwardSpeed(), car.wheels[2]->rpm(), car.body->position().z);} }
}
}
