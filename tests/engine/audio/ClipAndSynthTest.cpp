#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine_test {
namespace {

using engine::AudioClip;
using engine::LogCapture;
using engine::LogLevel;
using engine::Synth;
using engine::Waveform;

TEST(AudioClipTest, LengthAndFramesFromTheSamples) {
    auto clip = AudioClip::Create("stereo", std::vector<float>(8820), 2, 44100);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 4410);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
}

TEST(AudioClipTest, ImpossibleClipsAreRefused) {
    struct Case {
        const char* what;
        std::size_t samples;
        int channels, frequency;
    };
    const Case cases[] = {
        {"no channels", 10, 0, 44100},
        {"no frequency", 10, 1, 0},
        {"half a frame", 11, 2, 44100},
    };
    for (const Case& c : cases) {
        LogCapture logs;
        EXPECT_EQ(AudioClip::Create(c.what, std::vector<float>(c.samples), c.channels, c.frequency), nullptr) << c.what;
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u) << c.what;
    }
}

TEST(AudioClipTest, SetDataPublishesANewBlockAndKeepsTheOldOneIntact) {
    auto clip = AudioClip::Create("c", {1, 2, 3, 4}, 1, 100);
    const auto before = clip->data();
    EXPECT_TRUE(clip->SetData({9, 9, 9}, 2));
    EXPECT_EQ(*clip->data(), (std::vector<float>{1, 2, 9, 9}));
    EXPECT_EQ(*before, (std::vector<float>{1, 2, 3, 4})) << "a reader of the old block sees it unchanged";
    std::vector<float> out(3);
    EXPECT_TRUE(clip->GetData(out, 1));
    EXPECT_EQ(out, (std::vector<float>{2, 9, 9}));
    EXPECT_FALSE(clip->SetData({1}, 5));
}

int ZeroCrossingsUp(const std::vector<float>& s) {
    int count = 0;
    for (std::size_t i = 1; i < s.size(); ++i) count += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return count;
}

TEST(SynthTest, TonesHaveTheirFrequencyAndAmplitude) {
    for (const Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        const auto tone = Synth::Tone(100.0f, 1.0f, wave, 0.5f, 8000);
        ASSERT_EQ(tone.size(), 8000u);
        EXPECT_NEAR(ZeroCrossingsUp(tone), 100, 1) << static_cast<int>(wave);
        float peak = 0.0f;
        for (float v : tone) peak = std::max(peak, std::fabs(v));
        EXPECT_NEAR(peak, 0.5f, 0.01f) << static_cast<int>(wave);
    }
}

TEST(SynthTest, SeamlessTonesEndWhereTheyStart) {
    // 0.37 s of 110 Hz is not a whole number of periods; seamless bends the pitch slightly so it is.
    const auto tone = Synth::Tone(110.0f, 0.37f, Waveform::Sine, 1.0f, 44100, true);
    const float step = std::fabs(tone[1] - tone[0]);
    EXPECT_LT(std::fabs(tone.front() - (tone.back() + step)), 0.01f);
}

TEST(SynthTest, EnvelopeShapesTheSound) {
    auto sound = std::vector<float>(1000, 1.0f);
    Synth::Envelope(sound, 0.1f, 0.1f, 0.5f, 0.2f, 1000);
    EXPECT_FLOAT_EQ(sound[0], 0.0f);
    EXPECT_FLOAT_EQ(sound[50], 0.5f);
    EXPECT_FLOAT_EQ(sound[100], 1.0f);
    EXPECT_FLOAT_EQ(sound[150], 0.75f);
    EXPECT_FLOAT_EQ(sound[500], 0.5f);
    EXPECT_FLOAT_EQ(sound[900], 0.25f);
    EXPECT_LT(sound[999], 0.01f);

    auto tiny = std::vector<float>(10, 1.0f);
    Synth::Envelope(tiny, 1.0f, 1.0f, 0.5f, 1.0f, 1000);
    for (float v : tiny) EXPECT_TRUE(std::isfinite(v));
}

TEST(SynthTest, NoiseRepeatsForItsSeedAndStaysInRange) {
    const auto a = Synth::Noise(0.1f, 0.7f, 42), b = Synth::Noise(0.1f, 0.7f, 42), c = Synth::Noise(0.1f, 0.7f, 43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (float v : a) EXPECT_LE(std::fabs(v), 0.7f);
}

TEST(SynthTest, ChordStaysWithinItsAmplitudeAndClipsAreMono) {
    const auto chord = Synth::Chord({261.6f, 329.6f, 392.0f}, 0.5f, Waveform::Square, 0.9f);
    for (float v : chord) EXPECT_LE(std::fabs(v), 0.9f + 1e-5f);
    const auto joined = Synth::Concat(Synth::Silence(0.1f), chord);
    EXPECT_EQ(joined.size(), chord.size() + 4410);
    auto clip = Synth::ToClip("chord", joined);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.6f, 1e-4f);
}

}  // namespace
}  // namespace engine_test
