#pragma once
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/support/HeadlessFixture.h"

namespace engine_test {

// A fresh headless engine whose frames each run exactly one physics step of kStep seconds.
class PhysicsFixture : public HeadlessFixture {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsFixture() { game.dt = kStep; }

    engine::PhysicsWorld& world() { return *engine::PhysicsWorld::Current(); }
    void Steps(int count) { game.Step(count); }
    void Seconds(float seconds) { game.Step(static_cast<int>(seconds / kStep + 0.5f)); }
    // A new Runtime, and so a new empty world, for the next case of a table.
    void Fresh() { game.Restart(false); }
};

}  // namespace engine_test
