#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One voice as the main thread last saw it: everything the audio thread needs, copied, so it never touches a
// source or a clip.
struct VoiceSnapshot {
    std::uint64_t id = 0;
    std::uint64_t seek = 0;
    AudioClip::SampleData data;
    int channels = 1;
    int frequency = 1;
    int frames = 0;
    double frame = 0.0;
    float pitch = 1.0f;
    float left = 1.0f;  // gains per output side, volume and distance included
    float right = 1.0f;
    bool loop = false;
};

// The hand-over between the main thread and the audio device's thread. The main thread publishes a snapshot of
// the voices once a frame under a short lock; Render takes the newest snapshot under the same lock and mixes
// without it. Render keeps its own play cursor per voice so playback stays smooth between snapshots, and takes
// the snapshot's position only for a new voice or after a seek. Held by shared_ptr, so a device callback can
// keep rendering (silence) after the Runtime is gone.
class MixerOutput {
public:
    void Publish(std::vector<VoiceSnapshot> voices);
    // Interleaved floats, `frames` × `channels`, overwritten, each within −1..1. Any thread; one at a time.
    void Render(float* out, int frames, int channels, int sampleRate);

private:
    struct Playing {
        VoiceSnapshot voice;
        double cursor;
        bool done;
    };
    void TakeSnapshot();
    static void Mix(Playing& p, float* out, int frames, int channels, int sampleRate);

    std::mutex handoffMutex_;
    std::vector<VoiceSnapshot> pending_;
    bool fresh_ = false;

    std::mutex renderMutex_;
    std::vector<Playing> playing_;
};

}  // namespace engine
