/*
 * Drives named delayed and repeating calls through frames of a fixed 0.1 s and counts how often
 * each one lands. The fixture builds a scene with one object that carries the counting behaviour,
 * so a test asks for calls through caller, steps the runtime and reads the counters. Delays run in
 * game time, so the time scale stretches them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;

class Caller : public engine::Behaviour {
public:
    int shots = 0;
    int ticks = 0;
    Caller() {
        RegisterInvoke("Shoot", [this] { ++shots; });
        RegisterInvoke("Tick", [this] { ++ticks; });
    }
};

class InvokeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        runtime.dt = 0.1f;
        // The builder fills caller when LoadScene runs it, so the scene must be loaded before a
        // test uses the pointer.
        runtime.RegisterScene("s", [this] { caller = GameObject::Create("c")->AddComponent<Caller>(); });
        runtime.LoadScene("s");
    }
    Caller* caller = nullptr;
};

TEST_F(InvokeTest, InvokeCallsOnceAfterTheDelayInGameTime) {
    engine::Time::SetTimeScale(0.5f);
    // At half speed a frame adds 0.05 s of game time, so 0.25 s takes 5 frames: 4 are too few, 14
    // are enough.
    caller->Invoke("Shoot", 0.25f);
    EXPECT_TRUE(caller->IsInvoking("Shoot"));
    runtime.Step(4);  // 0.2 s of game time
    EXPECT_EQ(caller->shots, 0);
    runtime.Step(10);
    EXPECT_EQ(caller->shots, 1);
    EXPECT_FALSE(caller->IsInvoking("Shoot"));
}

TEST_F(InvokeTest, InvokeRepeatingKeepsCallingAtItsRateUntilCancelled) {
    caller->InvokeRepeating("Tick", 0.0f, 0.2f);
    runtime.Step(10);  // calls at 0.0 (first frame), 0.2, ..., 0.8, 1.0
    EXPECT_EQ(caller->ticks, 6);
    caller->CancelInvoke("Tick");
    EXPECT_FALSE(caller->IsInvoking("Tick"));
    runtime.Step(10);
    EXPECT_EQ(caller->ticks, 6);
}

TEST_F(InvokeTest, CancelInvokeWithoutANameCancelsEverything) {
    caller->Invoke("Shoot", 0.1f);
    caller->InvokeRepeating("Tick", 0.1f, 0.1f);
    EXPECT_TRUE(caller->IsInvoking());
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    runtime.Step(5);
    EXPECT_EQ(caller->shots + caller->ticks, 0);
}

TEST_F(InvokeTest, BadRequestsLogAWarningAndDoNothing) {
    caller->Invoke("Missing", 0.0f);
    // A repeat rate of zero is refused, like a name that was not registered, which gives the two
    // warnings counted below.
    caller->InvokeRepeating("Tick", 0.0f, 0.0f);
    EXPECT_FALSE(caller->IsInvoking());
    EXPECT_TRUE(runtime.logs().Contains("Missing", engine::LogLevel::Warning));
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 2u);
}

TEST_F(InvokeTest, DestroyingTheOwnerCancelsItsInvokes) {
    caller->InvokeRepeating("Tick", 0.0f, 0.1f);
    runtime.Step(2);
    // Copied out first, because caller points at a destroyed object once the frames below have
    // run.
    const int before = caller->ticks;
    engine::Object::Destroy(caller->gameObject());
    runtime.Step(3);
    EXPECT_EQ(before, 2);
    // A later invoke of a new object is not disturbed by the dead one's entries.
    Caller* other = GameObject::Create("o")->AddComponent<Caller>();
    other->Invoke("Shoot", 0.0f);
    runtime.Step();
    EXPECT_EQ(other->shots, 1);
}

}  // namespace
}  // namespace engine_test
