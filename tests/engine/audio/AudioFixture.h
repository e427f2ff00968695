#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {

// Runs an action inside the next frame's Update, where game code starts its sounds.
class FrameAction : public engine::Behaviour {
public:
    std::function<void()> action;

protected:
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

// Frames of 1/8 s (exact in binary) and clips at 1000 Hz keep the arithmetic of play positions exact.
class AudioFixture : public HeadlessFixture {
protected:
    static constexpr int kRate = 1000;
    static constexpr float kFrame = 0.125f;

    AudioFixture() { runtime.dt = kFrame; }

    // A mono clip holding `value` for `seconds`.
    static std::shared_ptr<engine::AudioClip> Constant(float value, float seconds = 1.0f, const char* name = "dc") {
        return engine::AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * kRate), value), 1,
                                         kRate);
    }
    // A mono clip counting 0, 1, 2, ... / frames, so a sample tells where playback is.
    static std::shared_ptr<engine::AudioClip> Ramp(int frames) {
        std::vector<float> samples;
        samples.reserve(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) samples.push_back(static_cast<float>(i) / frames);
        return engine::AudioClip::Create("ramp", samples, 1, kRate);
    }

    static engine::AudioSource* MakeSource(std::shared_ptr<engine::AudioClip> clip,
                                           engine::Vector3 position = engine::Vector3::zero) {
        auto* object = engine::GameObject::Create("source");
        object->transform()->SetPosition(position);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->SetClip(std::move(clip));
        return source;
    }

    // Steps one frame with `action` run in its Update: a sound started there begins at its start in the
    // snapshot the frame publishes.
    void DuringFrame(std::function<void()> action) {
        engine::GameObject::Create("action")->AddComponent<FrameAction>()->action = std::move(action);
        runtime.Step();
    }

    // Stereo frames rendered from the mixer's latest snapshot.
    static std::vector<float> Render(int frames, int channels = 2) {
        std::vector<float> out(static_cast<std::size_t>(frames * channels));
        engine::Mixer::Current().Render(out.data(), frames, channels, kRate);
        return out;
    }
};

}  // namespace engine_test
