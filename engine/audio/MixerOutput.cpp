/*
 * Takes voice snapshots from the main thread and mixes them into the device's buffer on the audio
 * thread. Publish only replaces the pending list; Render picks it up through TakeSnapshot, carries
 * over the cursors of known voices, and lets Mix add each voice to the buffer. Render takes
 * renderMutex_ first and handoffMutex_ briefly inside it, while Publish takes handoffMutex_ alone,
 * so the two cannot deadlock.
 */
#include "engine/audio/MixerOutput.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MixerOutput::Publish(std::vector<VoiceSnapshot> voices) {
    std::lock_guard lock(handoffMutex_);
    // A snapshot that was not yet taken is overwritten; just the newest one counts.
    pending_ = std::move(voices);
    fresh_ = true;
}

void MixerOutput::TakeSnapshot() {
    std::vector<VoiceSnapshot> incoming;
    {
        std::lock_guard lock(handoffMutex_);
        // Without news the current voices play on, so several Render calls can run on one
        // snapshot.
        if (!fresh_) return;
        incoming.swap(pending_);
        fresh_ = false;
    }
    std::vector<Playing> next;
    next.reserve(incoming.size());
    for (auto& v : incoming) {
        // A voice continues only if both id and seek match; a changed seek makes it start from the
        // snapshot's frame.
        const auto known = std::find_if(playing_.begin(), playing_.end(),
                                        [&](const Playing& p) { return p.voice.id == v.id && p.voice.seek == v.seek; });
        const double cursor = known != playing_.end() ? known->cursor : v.frame;
        // Carrying done over keeps a finished voice silent while later snapshots still list it.
        const bool done = known != playing_.end() && known->done;
        next.push_back({std::move(v), cursor, done});
    }
    playing_.swap(next);
}

void MixerOutput::Mix(Playing& p, float* out, int frames, int channels, int sampleRate) {
    const VoiceSnapshot& v = p.voice;
    const std::vector<float>& data = *v.data;
    const double length = v.frames;
    // Clip frames per output frame: a 24000 Hz clip at pitch 2 on a 48000 Hz device steps by
    // exactly 1.
    const double step = static_cast<double>(v.pitch) * v.frequency / sampleRate;
    auto sampleAt = [&](int frame, int channel) {
        // Interpolation reads one frame past the last: a loop blends into its first frame, a
        // one-time sound into silence.
        if (frame >= v.frames) {
            if (!v.loop) return 0.0f;
            frame -= v.frames;
        }
        return data[static_cast<std::size_t>(frame) * v.channels + channel];
    };
    for (int f = 0; f < frames && !p.done; ++f) {
        const int i = std::min(static_cast<int>(p.cursor), v.frames - 1);
        const float t = static_cast<float>(p.cursor - i);
        auto read = [&](int channel) {
            return sampleAt(i, channel) + (sampleAt(i + 1, channel) - sampleAt(i, channel)) * t;
        };
        const float l = read(0), r = v.channels > 1 ? read(1) : l;
        float* frame = out + static_cast<std::size_t>(f) * channels;
        if (channels == 1) {
            // Mono output averages both sides; with more than two channels, those after the second
            // stay silent.
            frame[0] += 0.5f * (l * v.left + r * v.right);
        } else {
            frame[0] += l * v.left;
            frame[1] += r * v.right;
        }
        p.cursor += step;
        if (p.cursor >= length || p.cursor < 0.0) {
            if (v.loop) {
                // Wraps in both directions: with length 100, 103.5 becomes 3.5 and -2 becomes 98.
                p.cursor -= std::floor(p.cursor / length) * length;
            } else {
                p.done = true;
            }
        }
    }
}

void MixerOutput::Render(float* out, int frames, int channels, int sampleRate) {
    if (!out || frames <= 0 || channels <= 0) return;
    // Cleared before the rate is checked, so a bad rate yields silence rather than old buffer
    // contents.
    std::fill(out, out + static_cast<std::size_t>(frames) * channels, 0.0f);
    if (sampleRate <= 0) return;
    std::lock_guard lock(renderMutex_);
    TakeSnapshot();
    for (Playing& p : playing_)
        if (p.voice.frames > 0 && p.voice.data) Mix(p, out, frames, channels, sampleRate);
    // Voices are summed without a limit, so the total is clamped once at the end.
    for (float* s = out; s != out + static_cast<std::size_t>(frames) * channels; ++s) *s = std::clamp(*s, -1.0f, 1.0f);
}

}  // namespace engine
