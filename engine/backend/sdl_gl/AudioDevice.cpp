/*
 * Opens an SDL playback device whose callback pulls stereo floats from the shared MixerOutput. Any
 * failure returns null with a message, so the caller can carry on without sound.
 */
#include "engine/backend/sdl_gl/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/MixerOutput.h"

namespace engine::window {

std::unique_ptr<AudioDevice> AudioDevice::Open(std::shared_ptr<MixerOutput> output, std::string& error) {
    if (!output) {
        error = "no mixer to play, running silent";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio (") + SDL_GetError() + "), running silent";
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. From here on the destructor
    // balances SDL_InitSubSystem, also when opening fails.
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->output_ = std::move(output);
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioDevice::Callback;
    // SDL keeps this raw pointer, so the object must stay at its address until the device is
    // closed.
    wanted.userdata = device.get();
    SDL_AudioSpec got{};
    // Only the rate may differ from the request; SDL converts format and channels, which Callback
    // takes as fixed.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->device_ == 0) {
        error = std::string("no audio device (") + SDL_GetError() + "), running silent";
        return nullptr;
    }
    device->sampleRate_ = got.freq;
    // SDL opens devices paused. Starting comes last, so the callback sees output_ and the real
    // sample rate already set.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    // Closing waits for a running callback, so the output outlives every use of it.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* self, Uint8* stream, int bytes) {
    const auto* device = static_cast<AudioDevice*>(self);
    // SDL counts bytes: 8192 bytes are 1024 frames of two 4-byte floats.
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    device->output_->Render(reinterpret_cast<float*>(stream), frames, kChannels, device->sampleRate_);
}

}  // namespace engine::window
