/*
 * Builds mono sample buffers from waveforms or noise, then shapes, combines and wraps them as
 * clips. The generators size their buffers through FrameCount, so equal durations and rates give
 * equal lengths, and the periodic ones read Shape at a phase of 0 to 1. Each function works only
 * on its arguments and keeps no state between calls. The sample rate is not stored with the
 * samples, so the same one must be passed to every step up to ToClip.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

int FrameCount(float seconds, int sampleRate) {
    // Rounds to the nearest frame, and a negative duration gives an empty buffer instead of a huge
    // size.
    return Mathf::Max(0, Mathf::RoundToInt(seconds * static_cast<float>(sampleRate)));
}

// One period's shape at phase 0..1.
float Shape(Waveform wave, double phase) {
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
        // Rises from -1 at phase 0 to 1 at 0.5 and falls back to -1 at 1.
        case Waveform::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    }
    return 0.0f;
}

}  // namespace

std::vector<float> Synth::Tone(float frequency, float seconds, Waveform wave, float amplitude, int sampleRate,
                               bool seamless) {
    const int frames = FrameCount(seconds, sampleRate);
    if (seamless && frequency > 0.0f && frames > 0) {
        const float periods = Mathf::Max(1.0f, Mathf::Round(seconds * frequency));
        // Uses the rounded buffer length, not the requested seconds, so the periods fit the
        // samples exactly. For 443 Hz over 0.1 s at 44100 Hz, 44.3 periods round to 44 and 4410
        // frames give 440 Hz.
        frequency = periods / (static_cast<float>(frames) / static_cast<float>(sampleRate));
    }
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // Derived from the index each time, so rounding errors do not add up over a long tone.
        const double phase = std::fmod(static_cast<double>(frequency) * i / sampleRate, 1.0);
        out[static_cast<std::size_t>(i)] = amplitude * Shape(wave, phase);
    }
    return out;
}

std::vector<float> Synth::Sweep(float from, float to, float seconds, Waveform wave, float amplitude, int sampleRate) {
    const int frames = FrameCount(seconds, sampleRate);
    std::vector<float> out(static_cast<std::size_t>(frames));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        out[static_cast<std::size_t>(i)] = amplitude * Shape(wave, phase);
        const float t = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
        // The phase is accumulated because the frequency changes with every sample; multiplying
        // the current frequency by the index would make the wave jump.
        phase = std::fmod(phase + Mathf::LerpUnclamped(from, to, t) / sampleRate, 1.0);
    }
    return out;
}

std::vector<float> Synth::Noise(float seconds, float amplitude, std::uint32_t seed, int sampleRate) {
    const int frames = FrameCount(seconds, sampleRate);
    std::vector<float> out(static_cast<std::size_t>(frames));
    // A state of zero would stay zero through every shift and xor, so seed 0 is replaced and
    // sounds the same as seed 1.
    std::uint32_t state = seed != 0 ? seed : 1u;
    for (auto& sample : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the full 32-bit range to -1..1; seed 1 first yields state 270369, a sample of about
        // -0.99987 at amplitude 1.
        sample = amplitude * (static_cast<float>(state) / 4294967295.0f * 2.0f - 1.0f);
    }
    return out;
}

std::vector<float> Synth::Chord(const std::vector<float>& frequencies, float seconds, Waveform wave, float amplitude,
                                int sampleRate) {
    std::vector<float> out(static_cast<std::size_t>(FrameCount(seconds, sampleRate)));
    // No frequencies gives silence of the requested length, and avoids dividing by zero below.
    if (frequencies.empty()) return out;
    // Three tones at amplitude 0.9 get 0.3 each, so even coinciding peaks reach no more than 0.9.
    const float each = amplitude / static_cast<float>(frequencies.size());
    for (float f : frequencies) out = Mix(out, Tone(f, seconds, wave, each, sampleRate));
    return out;
}

void Synth::Envelope(std::vector<float>& samples, float attack, float decay, float sustain, float release,
                     int sampleRate) {
    const float total = static_cast<float>(samples.size());
    // Attack claims its samples first, then decay, then release. In a 100-sample sound with 60
    // requested for each, they get 60, 40 and 0, so the stages never overlap. A stage of zero
    // length is skipped by the comparisons below, which also keeps its division from running.
    const float a = std::min(static_cast<float>(FrameCount(attack, sampleRate)), total);
    const float d = std::min(static_cast<float>(FrameCount(decay, sampleRate)), total - a);
    const float r = std::min(static_cast<float>(FrameCount(release, sampleRate)), total - a - d);
    const float releaseStart = total - r;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i);
        float level = sustain;
        if (t < a)
            level = t / a;
        else if (t < a + d)
            level = Mathf::LerpUnclamped(1.0f, sustain, (t - a) / d);
        // Scales whatever level was reached. With r = 10 the factor runs from 1 down to 0.1 on the
        // last sample.
        if (t >= releaseStart && r > 0.0f) level *= (total - t) / r;
        samples[i] *= level;
    }
}

std::vector<float> Synth::Mix(const std::vector<float>& a, const std::vector<float>& b) {
    // Sums are not clipped here and can exceed ±1; Gain limits them.
    std::vector<float> out(std::max(a.size(), b.size()), 0.0f);
    for (std::size_t i = 0; i < a.size(); ++i) out[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i) out[i] += b[i];
    return out;
}

std::vector<float> Synth::Concat(const std::vector<float>& a, const std::vector<float>& b) {
    // Starts from a copy, so a and b may be the same vector.
    std::vector<float> out(a);
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

void Synth::Gain(std::vector<float>& samples, float factor) {
    for (auto& s : samples) s = Mathf::Clamp(s * factor, -1.0f, 1.0f);
}

std::vector<float> Synth::Silence(float seconds, int sampleRate) {
    return std::vector<float>(static_cast<std::size_t>(FrameCount(seconds, sampleRate)), 0.0f);
}

std::shared_ptr<AudioClip> Synth::ToClip(std::string name, std::vector<float> samples, int sampleRate) {
    // The 1 marks the samples as a single channel.
    return AudioClip::Create(std::move(name), std::move(samples), 1, sampleRate);
}

}  // namespace engine
