#pragma once
#include <memory>
#include <vector>

#include "engine/audio/MixerOutput.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;
class Runtime;

// The software mixer of one Runtime. Once a frame, after LateUpdate, it advances every playing source by the
// frame's unscaled time (so isPlaying and time are exact and deterministic headless) and publishes a snapshot of
// the voices to its output, which an audio device renders on its own thread.
class Mixer {
public:
    explicit Mixer(Runtime& runtime);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The current Runtime's mixer, made on first use; aborts without a Runtime.
    static Mixer& Current();
    // Null when no Runtime exists or nothing has used sound yet.
    static Mixer* Find();

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
    // The first enabled listener, or null: then positional sounds are heard from the origin.
    AudioListener* activeListener() const;

    // What the audio device thread holds on to.
    const std::shared_ptr<MixerOutput>& output() const { return output_; }
    // Same as output()->Render; for the device callback or tests.
    void Render(float* out, int frames, int channels, int sampleRate) {
        output_->Render(out, frames, channels, sampleRate);
    }

    // The frame hook: Advance by the unscaled frame time, then Publish.
    void Advance(double seconds);
    void Publish();
    std::vector<AudioSource*> playingSources() const;

    void Track(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(const AudioListener& listener);

private:
    Runtime& runtime_;
    int hook_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::shared_ptr<MixerOutput> output_ = std::make_shared<MixerOutput>();
};

}  // namespace engine
