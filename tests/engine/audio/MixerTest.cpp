#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine_test {
namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::LogCapture;
using engine::LogLevel;
using engine::Mixer;
using engine::Object;

class MixerTest : public AudioFixture {};

// Frames of 1/8 s after the start frame until a one-second clip is done, by pitch.
TEST_F(MixerTest, PitchScalesHowLongAClipPlays) {
    struct Case {
        float pitch;
        int frames;
    };
    for (const Case c : {Case{1.0f, 8}, Case{2.0f, 4}, Case{0.5f, 16}, Case{-2.0f, 4}}) {
        AudioSource* source = MakeSource(Constant(0.5f));
        source->SetPitch(c.pitch);
        DuringFrame([&] { source->Play(); });
        runtime.Step(c.frames - 1);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch << ": one frame to go";
        runtime.Step();
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(source->time(), 0.0f) << "a finished source is back at the start";
        Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(MixerTest, PitchIsClampedToFour) {
    AudioSource* source = MakeSource(Constant(0.5f));
    source->SetPitch(3.5f);
    EXPECT_EQ(source->pitch(), 3.5f);
    source->SetPitch(11.0f);
    EXPECT_EQ(source->pitch(), 4.0f);
    source->SetPitch(-7.0f);
    EXPECT_EQ(source->pitch(), -4.0f);
}

TEST_F(MixerTest, RenderedSoundLastsAsLongAsThePitchSays) {
    AudioSource* source = MakeSource(Constant(0.5f, 0.5f));
    source->SetPitch(2.0f);
    DuringFrame([&] { source->Play(); });
    const auto out = Render(400, 1);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[240], 0.5f);
    EXPECT_FLOAT_EQ(out[260], 0.0f) << "500 samples at pitch 2 fill 250 frames";
}

TEST_F(MixerTest, TimeMovesWithPlaybackAndALoopWrapsAround) {
    AudioSource* source = MakeSource(Constant(0.5f));
    source->loop = true;
    DuringFrame([&] { source->Play(); });
    runtime.Step(2);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    runtime.Step(8);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->loop = false;
    runtime.Step(5);
    EXPECT_TRUE(source->isPlaying());
    runtime.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MixerTest, VolumeMuteAndListenerVolumeScaleTheOutput) {
    struct Case {
        const char* what;
        float volume;
        bool mute;
        float listener;
        float expected;
    };
    const Case cases[] = {
        {"full", 1.0f, false, 1.0f, 0.8f}, {"half volume", 0.5f, false, 1.0f, 0.4f},
        {"muted", 1.0f, true, 1.0f, 0.0f}, {"quiet listener", 1.0f, false, 0.25f, 0.2f},
        {"both", 0.5f, false, 0.5f, 0.2f}, {"volume clamps at 1", 3.0f, false, 1.0f, 0.8f},
    };
    for (const Case& c : cases) {
        AudioSource* source = MakeSource(Constant(0.8f));
        source->SetVolume(c.volume);
        source->mute = c.mute;
        AudioListener::SetVolume(c.listener);
        source->Play();
        runtime.Step();
        const auto out = Render(10);
        EXPECT_NEAR(out[0], c.expected, 1e-6f) << c.what << " (left)";
        EXPECT_NEAR(out[1], c.expected, 1e-6f) << c.what << " (right)";
        EXPECT_TRUE(source->isPlaying()) << c.what << ": muted sources still play";
        Object::DestroyImmediate(source->gameObject());
        runtime.Step();
    }
}

TEST_F(MixerTest, ListenerPauseSilencesAndHoldsEverySourceButTheExempt) {
    AudioSource* music = MakeSource(Constant(0.3f));
    AudioSource* menu = MakeSource(Constant(0.2f));
    menu->ignoreListenerPause = true;
    DuringFrame([&] {
        music->Play();
        menu->Play();
    });
    runtime.Step();
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    runtime.Step(2);
    EXPECT_FLOAT_EQ(music->time(), 0.125f);
    EXPECT_FLOAT_EQ(menu->time(), 0.375f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(Render(4)[0], 0.2f, 1e-6f) << "only the exempt source sounds";

    AudioListener::SetPause(false);
    runtime.Step();
    EXPECT_FLOAT_EQ(music->time(), 0.25f);
    EXPECT_NEAR(Render(4)[0], 0.5f, 1e-6f);
}

TEST_F(MixerTest, PauseHoldsTheSourceUntilUnPause) {
    AudioSource* source = MakeSource(Constant(0.5f));
    DuringFrame([&] { source->Play(); });
    runtime.Step(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    runtime.Step(4);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_FLOAT_EQ(Render(4)[0], 0.0f);
    source->UnPause();
    runtime.Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
}

TEST_F(MixerTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    AudioSource* source = MakeSource(Constant(0.25f));
    source->loop = true;
    DuringFrame([&] {
        source->Play();
        source->PlayOneShot(Constant(0.5f, 0.25f, "blip"), 0.5f);
    });
    EXPECT_EQ(source->clip()->name(), "dc");
    EXPECT_NEAR(Render(4)[0], 0.5f, 1e-6f) << "0.25 + 0.5 × 0.5";
    runtime.Step(2);
    EXPECT_NEAR(Render(4)[0], 0.25f, 1e-6f) << "the one-shot is over after a quarter second";

    source->PlayOneShot(Constant(0.5f, 0.25f, "blip"));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    runtime.Step();
    EXPECT_FLOAT_EQ(Render(4)[0], 0.0f);
}

TEST_F(MixerTest, AOneShotAloneMakesTheSourcePlayUntilItEnds) {
    AudioSource* source = MakeSource(nullptr);
    source->PlayOneShot(Constant(0.5f, 0.25f));
    EXPECT_TRUE(source->isPlaying());
    runtime.Step();
    EXPECT_TRUE(source->isPlaying());
    runtime.Step();
    EXPECT_FALSE(source->isPlaying());

    LogCapture logs;
    source->PlayOneShot(nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MixerTest, NegativePitchPlaysBackwardsFromTheEnd) {
    AudioSource* source = MakeSource(Ramp(100));
    source->SetPitch(-1.0f);
    DuringFrame([&] { source->Play(); });
    const auto out = Render(3, 1);
    EXPECT_NEAR(out[0], 0.99f, 1e-5f);
    EXPECT_NEAR(out[1], 0.98f, 1e-5f);
}

TEST_F(MixerTest, SeekingMovesTheRenderedPosition) {
    AudioSource* source = MakeSource(Ramp(1000));
    DuringFrame([&] { source->Play(); });
    EXPECT_NEAR(Render(1, 1)[0], 0.0f, 1e-6f);
    source->SetTime(0.5f);
    runtime.Step();
    EXPECT_NEAR(Render(1, 1)[0], 0.5f + 0.125f, 1e-3f) << "the seek plus the frame that followed";
}

TEST_F(MixerTest, ChangingTheClipStopsThePlayback) {
    AudioSource* source = MakeSource(Constant(0.5f));
    source->Play();
    source->SetClip(Constant(0.5f));
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(source->clip());
    source->Play();
    source->SetClip(source->clip());
    EXPECT_TRUE(source->isPlaying()) << "the same clip again changes nothing";
}

TEST_F(MixerTest, DisabledSourcesDoNotPlayAndEnablingPlaysOnAwake) {
    AudioSource* source = MakeSource(Constant(0.5f));
    source->SetEnabled(false);
    LogCapture logs;
    source->Play();
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(source->isPlaying());

    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivation stops the sound";
}

TEST_F(MixerTest, DestroyedSourcesFallSilent) {
    AudioSource* source = MakeSource(Constant(0.5f));
    source->loop = true;
    source->Play();
    runtime.Step();
    Object::Destroy(source->gameObject());
    runtime.Step(2);
    EXPECT_TRUE(Mixer::Current().playingSources().empty());
    EXPECT_FLOAT_EQ(Render(4)[0], 0.0f);
}

TEST_F(MixerTest, StereoClipsKeepTheirSidesAndMonoOutputMixesThem) {
    auto clip = AudioClip::Create("stereo", {0.2f, 0.6f, 0.2f, 0.6f}, 2, kRate);
    AudioSource* source = MakeSource(clip);
    source->loop = true;
    source->Play();
    runtime.Step();
    const auto stereo = Render(2);
    EXPECT_FLOAT_EQ(stereo[0], 0.2f);
    EXPECT_FLOAT_EQ(stereo[1], 0.6f);
    EXPECT_FLOAT_EQ(Render(2, 1)[0], 0.4f);
}

TEST_F(MixerTest, LoudSumsAreClippedToFullScale) {
    for (int i = 0; i < 3; ++i) MakeSource(Constant(0.9f))->Play();
    runtime.Step();
    EXPECT_FLOAT_EQ(Render(2)[0], 1.0f);
}

// The device renders on its own thread while the game plays, stops and destroys sources.
TEST_F(MixerTest, RenderingFromAnotherThreadWhileTheGamePlays) {
    auto output = Mixer::Current().output();
    std::atomic<bool> running{true};
    std::atomic<int> buffers{0};
    std::thread device([&] {
        std::vector<float> buffer(256 * 2);
        while (running) {
            output->Render(buffer.data(), 256, 2, 44100);
            ++buffers;
        }
    });
    auto clip = Constant(0.3f, 0.5f);
    for (int i = 0; i < 200; ++i) {
        AudioSource* source = MakeSource(clip);
        source->loop = i % 2 == 0;
        source->Play();
        source->PlayOneShot(clip);
        runtime.Step();
        if (i % 3 == 0) Object::Destroy(source->gameObject());
        if (i % 5 == 0) source->Stop();
        clip = Constant(0.3f, 0.5f);
    }
    while (buffers < 10) std::this_thread::yield();
    running = false;
    device.join();
    SUCCEED();
}

TEST_F(MixerTest, OutputOutlivesTheRuntime) {
    AudioSource* source = MakeSource(Constant(0.5f));
    source->Play();
    runtime.Step();
    auto output = Mixer::Current().output();
    runtime.Restart();
    std::vector<float> buffer(8, 1.0f);
    output->Render(buffer.data(), 4, 2, kRate);
    EXPECT_EQ(buffer, std::vector<float>(8, 0.0f));
}

}  // namespace
}  // namespace engine_test
