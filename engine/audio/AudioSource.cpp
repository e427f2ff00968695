/*
 * Keeps the playback state of one main clip and a list of one-shots, each as a voice with its own
 * position. Play and PlayOneShot create voices and register the source with the mixer; AdvanceAll
 * then moves them on and retires those that ended, and SnapshotOf describes a voice for output.
 * Volume scale belongs to the voice, while pitch and pause are shared by all voices of the source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Wide enough for every pitch the game sets (a kit engine at full revs plays at 3.5).
constexpr float kMaxPitch = 4.0f;
// Incremented before use, so ids start at 1 and 0 remains the mark of a voice that was never
// started.
std::atomic<std::uint64_t> lastVoiceId{0};
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    playing_ = false;
    // Only the main voice is reset. One-shots hold their own clip pointers and play on.
    main_ = Voice();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float value) { volume_ = Mathf::Clamp01(value); }
void AudioSource::SetPitch(float value) { pitch_ = Mathf::Clamp(value, -kMaxPitch, kMaxPitch); }
void AudioSource::SetSpatialBlend(float value) { spatialBlend_ = Mathf::Clamp01(value); }
void AudioSource::SetMinDistance(float value) { minDistance_ = Mathf::Max(value, 0.0f); }
void AudioSource::SetMaxDistance(float value) { maxDistance_ = Mathf::Max(value, 0.0f); }

AudioSource::Voice AudioSource::NewVoice(std::shared_ptr<AudioClip> clip, float volumeScale) const {
    Voice v;
    // Must run before the clip is moved from. With a negative pitch a 100-frame clip starts at
    // frame 99; the max keeps an empty clip at 0.
    v.frame = pitch_ < 0.0f ? static_cast<double>(std::max(clip->samples() - 1, 0)) : 0.0;
    v.clip = std::move(clip);
    v.volumeScale = volumeScale;
    v.id = ++lastVoiceId;
    v.startFrame = Time::frameCount();
    return v;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject()->name + "' cannot play while disabled");
        return;
    }
    if (!clip_) return;
    main_ = NewVoice(clip_, 1.0f);
    playing_ = true;
    paused_ = false;
    Mixer::Current().Track(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    main_ = Voice();
    oneShots_.clear();
}

// An idle source has nothing to hold, so the flag stays false for it.
void AudioSource::Pause() { paused_ = playing_ || !oneShots_.empty(); }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on '" + gameObject()->name + "': PlayOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject()->name + "' cannot play while disabled");
        return;
    }
    oneShots_.push_back(NewVoice(std::move(clip), Mathf::Max(volumeScale, 0.0f)));
    // The pause flag covers the whole source, so clearing it also resumes a paused main clip.
    paused_ = false;
    Mixer::Current().Track(*this);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

float AudioSource::time() const {
    if (!main_.clip) return 0.0f;
    return static_cast<float>(main_.frame / main_.clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    // Gives an idle voice the clip so that time() can report the position just set.
    if (!main_.clip) main_.clip = clip_;
    main_.frame = Mathf::Clamp(seconds, 0.0f, clip_->length()) * static_cast<double>(clip_->frequency());
    // The raised counter marks a jump, as opposed to normal progress. At 44100 Hz, 0.5 seconds
    // sets frame 22050.
    ++main_.seek;
}

int AudioSource::timeSamples() const { return static_cast<int>(main_.frame); }

float AudioSource::RolloffGain(float distance) const {
    if (distance <= minDistance_) return 1.0f;
    // With minDistance 1, a distance of 4 gives 0.25.
    if (rolloffMode == AudioRolloffMode::Logarithmic) return minDistance_ / Mathf::Min(distance, maxDistance_);
    // Guards the division below against a zero range. With distances 1 and 5, a listener at 3 gets
    // 1 - 2/4 = 0.5.
    if (maxDistance_ <= minDistance_) return 0.0f;
    return 1.0f - (Mathf::Min(distance, maxDistance_) - minDistance_) / (maxDistance_ - minDistance_);
}

bool AudioSource::Advance(Voice& voice, double seconds, bool looping) const {
    const double frames = voice.clip->samples();
    if (frames <= 0.0) return false;
    voice.frame += seconds * pitch_ * voice.clip->frequency();
    if (voice.frame >= frames || voice.frame < 0.0) {
        if (!looping) return false;
        // Using floor wraps in both directions and over several lengths: in a 100-frame clip 105
        // becomes 5, and -5 becomes 95.
        voice.frame -= std::floor(voice.frame / frames) * frames;
    }
    return true;
}

void AudioSource::AdvanceAll(double seconds, int frame) {
    if (paused_) return;
    // The frame comparison comes before Advance, so a voice started in this frame keeps its first
    // position. A finished clip returns to 0 but stays assigned.
    if (playing_ && main_.startFrame != frame && !Advance(main_, seconds, loop)) {
        playing_ = false;
        main_.frame = 0.0;
    }
    // One-shots never loop, whatever the source's loop flag says, and are removed once they run
    // out.
    std::erase_if(oneShots_, [&](Voice& v) { return v.startFrame != frame && !Advance(v, seconds, false); });
}

VoiceSnapshot AudioSource::SnapshotOf(const Voice& voice, float left, float right, bool looping) const {
    VoiceSnapshot s;
    s.id = voice.id;
    s.seek = voice.seek;
    s.data = voice.clip->data();
    s.channels = voice.clip->channels();
    s.frequency = voice.clip->frequency();
    s.frames = voice.clip->samples();
    s.frame = voice.frame;
    s.pitch = pitch_;
    // Only the voice's own scale is applied here; the caller's left and right gains must already
    // include everything else.
    s.left = left * voice.volumeScale;
    s.right = right * voice.volumeScale;
    s.loop = looping;
    return s;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

// Also drops one-shots and the pause flag, so enabling the source again resumes nothing.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
