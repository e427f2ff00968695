#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class Waveform { Sine, Square, Saw, Triangle };

// Mono sample generators so content can make its sounds in code; all at `sampleRate` (default 44100 Hz).
class Synth {
public:
    static constexpr int kDefaultRate = 44100;

    // A steady tone; a whole number of periods when `seamless`, so a loop of it does not click.
    static std::vector<float> Tone(float frequency, float seconds, Waveform wave = Waveform::Sine,
                                   float amplitude = 1.0f, int sampleRate = kDefaultRate, bool seamless = false);
    // Frequency gliding linearly from `from` to `to`.
    static std::vector<float> Sweep(float from, float to, float seconds, Waveform wave = Waveform::Sine,
                                    float amplitude = 1.0f, int sampleRate = kDefaultRate);
    // White noise from its own generator: the same seed gives the same samples.
    static std::vector<float> Noise(float seconds, float amplitude = 1.0f, std::uint32_t seed = 1,
                                    int sampleRate = kDefaultRate);
    // Tones summed and scaled so the sum stays within the amplitude.
    static std::vector<float> Chord(const std::vector<float>& frequencies, float seconds,
                                    Waveform wave = Waveform::Sine, float amplitude = 1.0f,
                                    int sampleRate = kDefaultRate);
    // Attack, decay to the sustain level, hold, release to silence over the last `release` seconds; times longer
    // than the sound are shortened.
    static void Envelope(std::vector<float>& samples, float attack, float decay, float sustain, float release,
                         int sampleRate = kDefaultRate);
    // Sample by sample sum; the result is as long as the longer input.
    static std::vector<float> Mix(const std::vector<float>& a, const std::vector<float>& b);
    static std::vector<float> Concat(const std::vector<float>& a, const std::vector<float>& b);
    // Samples beyond ±1 are clipped.
    static void Gain(std::vector<float>& samples, float factor);
    static std::vector<float> Silence(float seconds, int sampleRate = kDefaultRate);
    static std::shared_ptr<AudioClip> ToClip(std::string name, std::vector<float> samples,
                                             int sampleRate = kDefaultRate);
};

}  // namespace engine
