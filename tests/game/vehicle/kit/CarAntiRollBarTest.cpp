#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/vehicle/kit/CarAntiRollBar.h"
#include "tests/support/HeadlessFixture.h"

namespace kit_test {
namespace {

using CarAntiRollBarTest = engine_test::HeadlessFixture;

TEST_F(CarAntiRollBarTest, BiasShapesTheExtensionDifference) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<game::CarAntiRollBar>();
    struct Case {
        float x, bias, expected;
    };
    const Case cases[] = {
        {-0.5f, 0.25f, -0.25f}, {0.5f, 0.25f, 0.25f}, {0.5f, 0.8f, 0.8f},   {-0.3f, 0.5f, -0.3f},
        {0.7f, 0.5f, 0.7f},     {0.0f, 0.3f, 0.0f},   {1.0f, 0.3f, 1.0f},   {-2.0f, 0.3f, -1.0f},
        {0.25f, 0.25f, 0.0625f}, {0.25f, 0.75f, 0.4375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(bar->Bias(c.x, c.bias), c.expected, 1e-5f) << c.x << " at " << c.bias;
}

TEST_F(CarAntiRollBarTest, BiasRawAnswersFromItsCacheOnlyForABiasItComputed) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<game::CarAntiRollBar>();
    // A fresh cache holds bias 0 with exponent 0, and x⁰ would be 1.
    EXPECT_FLOAT_EQ(bar->BiasRaw(0.3f, 0.0f), 0.0f);
    bar->InitC();
    EXPECT_FLOAT_EQ(bar->BiasRaw(0.3f, -1.0f), 0.0f);
    EXPECT_NEAR(bar->BiasRaw(0.5f, 0.2f), 0.2f, 1e-5f);
    EXPECT_NEAR(bar->BiasRaw(0.5f, 0.2f), 0.2f, 1e-5f);  // from the cache
    EXPECT_NEAR(bar->BiasRaw(0.5f, 0.9f), 0.9f, 1e-5f);  // a new bias replaces it
    EXPECT_FLOAT_EQ(bar->BiasRaw(0.3f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(bar->BiasRaw(0.3f, 0.5f), 0.3f);
}

}  // namespace
}  // namespace kit_test
