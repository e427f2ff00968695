#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {

// A fresh headless engine whose frames each run exactly one physics step of kStep seconds.
class PhysicsFixture : public HeadlessFixture {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsFixture() { runtime.dt = kStep; }

    engine::PhysicsWorld& world() { return *engine::PhysicsWorld::Current(); }
    void Steps(int count) { runtime.Step(count); }
    void Seconds(float seconds) { runtime.Step(static_cast<int>(std::lround(seconds / kStep))); }
    // A new Runtime, and so a new empty world, for the next case of a table.
    void Fresh() { runtime.Restart(false); }
};

}  // namespace engine_test
