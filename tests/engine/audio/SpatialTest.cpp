/*
 * Checks how distance and direction shape what a listener hears from a source, first through the
 * rolloff gain alone and then in rendered output. The rendering tests play a constant signal, step
 * the runtime after every change to the scene or the source, and then read one frame in which
 * index 0 is the left channel and index 1 the right.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine_test {
namespace {

using engine::AudioListener;
using engine::AudioRolloffMode;
using engine::AudioSource;
using engine::GameObject;
using engine::Quaternion;

class SpatialTest : public AudioFixture {};

TEST_F(SpatialTest, RolloffByDistance) {
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float gain;
    };
    // With the range set below to 1 and 20, the logarithmic gain is 1 / distance, held to the
    // range: 1 / 8 = 0.125, and 1 / 20 = 0.05 from 20 on. The linear gain is (20 - distance) / 19,
    // so 10.5 gives 0.5.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1.0f},    {AudioRolloffMode::Logarithmic, 2.0f, 0.5f},
        {AudioRolloffMode::Logarithmic, 8.0f, 0.125f},  {AudioRolloffMode::Logarithmic, 100.0f, 0.05f},
        {AudioRolloffMode::Logarithmic, 900.0f, 0.05f},  // held beyond the maximum
        {AudioRolloffMode::Linear, 1.0f, 1.0f},         {AudioRolloffMode::Linear, 10.5f, 0.5f},
        {AudioRolloffMode::Linear, 20.0f, 0.0f},        {AudioRolloffMode::Linear, 50.0f, 0.0f},
    };
    AudioSource* source = MakeSource(Constant(1.0f));
    source->SetMinDistance(1.0f);
    source->SetMaxDistance(20.0f);
    for (const Case& c : cases) {
        source->rolloffMode = c.mode;
        EXPECT_NEAR(source->RolloffGain(c.distance), c.gain, 1e-6f) << c.distance;
    }
}

TEST_F(SpatialTest, DistanceAndSideAreHeardFromTheListener) {
    auto* ear = GameObject::Create("ear");
    ear->AddComponent<AudioListener>();
    AudioSource* source = MakeSource(Constant(0.8f), {2, 0, 0});
    source->SetSpatialBlend(1.0f);
    source->loop = true;
    source->Play();
    runtime.Step();
    auto out = Render(1);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f) << "all to the right ear";
    EXPECT_NEAR(out[1], 0.4f, 1e-6f) << "0.8 at half volume two metres away";

    ear->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    runtime.Step();
    out = Render(1);
    EXPECT_NEAR(out[0], 0.4f, 1e-6f) << "turned round, the source is on the left";
    EXPECT_NEAR(out[1], 0.0f, 1e-6f);

    // Half the blend averages the level to (0.8 + 0.4) / 2 = 0.6; half the pan keeps the near side
    // whole and halves the far side to 0.3.
    source->SetSpatialBlend(0.5f);
    runtime.Step();
    out = Render(1);
    EXPECT_NEAR(out[0], 0.6f, 1e-6f) << "half way between flat (0.8) and positional (0.4)";
    EXPECT_NEAR(out[1], 0.3f, 1e-6f) << "half the pan";
}

TEST_F(SpatialTest, FlatSourcesIgnoreDistance) {
    MakeSource(Constant(0.8f), {0, 0, 300})->Play();
    runtime.Step();
    EXPECT_NEAR(Render(1)[0], 0.8f, 1e-6f);
}

}  // namespace
}  // namespace engine_test
