#include "engine/animation/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using engine::Ease;
using engine::Tween;

constexpr float kDt = 0.1f;

class TweenTest : public HeadlessFixture {
protected:
    TweenTest() { runtime.dt = kDt; }

    engine::TweenHandle FloatTo(float& value, float to, float duration) {
        return Tween::Float([&value] { return value; }, [&value](float v) { value = v; }, to, duration);
    }
};

TEST_F(TweenTest, ScaledTweensStopWithTheTimeScaleAndRealTimeOnesGoOn) {
    float scaled = 0, real = 0;
    FloatTo(scaled, 10, 1.0f).SetEase(Ease::Linear);
    FloatTo(real, 10, 1.0f).SetEase(Ease::Linear).SetUpdate(true);

    runtime.Step(3);
    EXPECT_NEAR(scaled, 3, 1e-4f);
    EXPECT_NEAR(real, 3, 1e-4f);

    engine::Time::SetTimeScale(0.0f);
    runtime.Step(3);
    EXPECT_NEAR(scaled, 3, 1e-4f);
    EXPECT_NEAR(real, 6, 1e-4f);

    engine::Time::SetTimeScale(1e-6f);  // the game's pause
    runtime.Step(10);
    EXPECT_NEAR(scaled, 3, 1e-3f);
    EXPECT_FLOAT_EQ(real, 10);
    EXPECT_EQ(Tween::activeCount(), 1);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenItStarts) {
    float value = 0;
    int completions = 0;
    FloatTo(value, 1, 0.4f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&completions] { ++completions; });
    runtime.Step(3);
    value = 0.6f;  // moved by something else during the delay
    runtime.Step(2);
    EXPECT_FLOAT_EQ(value, 0.6f);
    runtime.Step(2);
    EXPECT_NEAR(value, 0.8f, 1e-4f);
    runtime.Step(2);
    EXPECT_FLOAT_EQ(value, 1.0f);  // exactly the end value
    EXPECT_EQ(completions, 1);
    runtime.Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsInTheNextOne) {
    float value = 0;
    engine::GameObject* host = engine::GameObject::Create("host");
    struct Starter : engine::Behaviour {
        float* value = nullptr;
        void Update() override {
            if (engine::Time::frameCount() == 1)
                Tween::Float([this] { return *value; }, [this](float v) { *value = v; }, 1, 0.2f).SetEase(Ease::Linear);
        }
    };
    host->AddComponent<Starter>()->value = &value;
    runtime.Step();
    EXPECT_FLOAT_EQ(value, 0.0f);
    runtime.Step();
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillEndsATweenWithOrWithoutItsEnd) {
    float a = 0, b = 0;
    int completions = 0;
    engine::TweenHandle first = FloatTo(a, 10, 1.0f).OnComplete([&completions] { ++completions; });
    engine::TweenHandle second = FloatTo(b, 10, 1.0f).OnComplete([&completions] { ++completions; });
    runtime.Step(2);
    first.Kill();
    second.Kill(true);
    const float frozen = a;
    runtime.Step(20);
    EXPECT_FLOAT_EQ(a, frozen);
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(first.isActive());
    second.Kill(true);  // already over
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensBoundToAnObjectDieWithIt) {
    engine::GameObject* object = engine::GameObject::Create("moved");
    int completions = 0;
    engine::TweenHandle move =
        Tween::LocalMove(object->transform(), {0, 190, 0}, 0.6f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(Tween::IsTweening(object->transform()));
    runtime.Step(2);
    engine::Object::Destroy(object);
    runtime.Step(20);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, KillAllAndKillByTarget) {
    float a = 0, b = 0;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    FloatTo(a, 1, 1).SetTarget(owner);
    FloatTo(b, 1, 1);
    Tween::Kill(owner, true);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(Tween::activeCount(), 1);
    Tween::KillAll();
    runtime.Step(20);
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(TweenTest, ValueKindsInterpolateTheirOwnWay) {
    int coins = 0;
    engine::Color colour = engine::Color::white;
    engine::Vector3 position;
    Tween::Int([&] { return coins; }, [&](int v) { coins = v; }, 10, 1).SetEase(Ease::Linear);
    Tween::Color([&] { return colour; }, [&](const engine::Color& c) { colour = c; }, engine::Color::clear, 1)
        .SetEase(Ease::Linear);
    Tween::Vector3([&] { return position; }, [&](const engine::Vector3& v) { position = v; }, {0, 720, 0}, 1)
        .SetEase(Ease::InQuad);
    runtime.Step(4);  // 40 %: 4 coins; the colour 60 % of the way back; InQuad 16 %
    EXPECT_EQ(coins, 4);
    EXPECT_NEAR(colour.a, 0.6f, 1e-4f);
    EXPECT_NEAR(position.y, 0.16f * 720, 1e-2f);
}

struct EaseCase {
    Ease ease;
    float at;
    float expected;
};

TEST(EaseTest, CurvesHaveTheirShapes) {
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::OutBack, 0.0f, 0.0f},      {Ease::OutBack, 1.0f, 1.0f},        {Ease::InBack, 1.0f, 1.0f},
    };
    for (const EaseCase& c : cases) EXPECT_NEAR(engine::EaseValue(c.ease, c.at), c.expected, 1e-5f) << c.at;
    // OutBack overshoots before it settles.
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(engine::EaseValue(Ease::InBack, 0.3f), 0.0f);
    // Progress outside 0..1 is held at the ends.
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 2.0f), 1.0f);
}

TEST(TweenWithoutRuntimeTest, NothingRunsAndAnErrorIsLogged) {
    engine::LogCapture logs;
    float value = 0;
    engine::TweenHandle handle = Tween::Float([&] { return value; }, [&](float v) { value = v; }, 1, 1);
    EXPECT_FALSE(handle.isActive());
    EXPECT_TRUE(logs.Contains("no Runtime"));
}

}  // namespace
}  // namespace engine_test
