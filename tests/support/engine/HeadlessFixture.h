#pragma once
#include <gtest/gtest.h>

#include "tests/support/engine/TestRuntime.h"

namespace engine_test {

// A fresh headless engine per test, seeded random source included.
class HeadlessFixture : public ::testing::Test {
protected:
    static constexpr int kSeed = 12345;

    HeadlessFixture() { runtime.Seed(kSeed); }

    TestRuntime runtime;
};

}  // namespace engine_test
