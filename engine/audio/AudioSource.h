#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/MixerOutput.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;
class Mixer;

enum class AudioRolloffMode { Logarithmic, Linear };

// Plays clips through the mixer. The mixer advances playback once a frame, after LateUpdate, by the frame's
// unscaled time (sound is not slowed by the time scale); a clip started in a frame starts moving in the next.
// With spatialBlend above 0 the sound fades with the distance to the listener and pans to its side.
class AudioSource : public Behaviour {
public:
    bool loop = false;
    bool playOnAwake = true;  // plays the clip whenever the source becomes enabled
    bool mute = false;        // silent, but playback goes on
    bool ignoreListenerPause = false;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops what the source was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float value);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float value);  // clamped to −3..3; negative plays backwards
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float value);  // 0 flat, 1 fully positional
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float value);  // full volume within
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value);  // logarithmic roll-off holds here, linear reaches silence

    // From the start (from the end with a negative pitch). A disabled source warns and does not play.
    void Play();
    // Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever is playing, at volume × volumeScale, without touching clip().
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The clip or a one-shot is playing and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Position in the clip, in seconds of the clip.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;

    // Distance gain from the roll-off alone (1 within minDistance).
    float RolloffGain(float distance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Mixer;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double frame = 0.0;  // position in the clip, in its sample frames
        float volumeScale = 1.0f;
        std::uint64_t id = 0;
        std::uint64_t seek = 0;  // grows when the position jumps, so the audio thread follows
        int startFrame = 0;      // the frame it started in; it moves from the next one on
    };
    Voice NewVoice(std::shared_ptr<AudioClip> clip, float volumeScale) const;
    // False once a voice has run off its clip.
    bool Advance(Voice& voice, double seconds, bool looping) const;
    void AdvanceAll(double seconds, int frame);
    VoiceSnapshot SnapshotOf(const Voice& voice, float left, float right, bool looping) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    bool playing_ = false;
    bool paused_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
