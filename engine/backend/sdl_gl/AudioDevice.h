#pragma once
#include <SDL_audio.h>
#include <memory>
#include <string>

namespace engine {
class MixerOutput;
}

namespace engine::window {

// The sound card. SDL's audio thread pulls from the mixer's output, which takes the main thread's voice
// snapshots under its own lock, so neither thread ever touches the other's state.
class AudioDevice {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 1024;

    // Null with a one-line reason when there is no usable device.
    static std::unique_ptr<AudioDevice> Open(std::shared_ptr<MixerOutput> output, std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int sampleRate() const { return sampleRate_; }

private:
    AudioDevice() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = kSampleRate;
    // Set before the device starts and kept until it is closed.
    std::shared_ptr<MixerOutput> output_;
};

}  // namespace engine::window
