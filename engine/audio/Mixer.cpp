/*
 * Drives all sound of a Runtime from a hook that runs after LateUpdate: Advance moves the tracked
 * sources forward, then Publish turns what is still audible into voice snapshots with left and
 * right gains. Sources enter through Track and drop out in Advance once they have nothing left to
 * play, so a source must be tracked again when it restarts. Listener volume and pause are applied
 * here, on the main thread; the output only ever receives finished gains.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HookOrder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kSameSpot = 1e-4f;

struct Ear {
    Vector3 position;
    Quaternion inverseRotation;
};

}  // namespace

Mixer::Mixer(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.hooks.afterLateUpdate.Add(
        [this] {
            Advance(Time::unscaledDeltaTime());
            Publish();
        },
        HookOrder::kAudio);
}

Mixer::~Mixer() {
    runtime_.hooks.afterLateUpdate.Remove(hook_);
    // The output is shared and can outlive the mixer, so an empty snapshot is left behind to stop
    // the last voices from sounding on.
    output_->Publish({});
}

Mixer& Mixer::Current() { return Runtime::Current().Service<Mixer>(); }

Mixer* Mixer::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindService<Mixer>() : nullptr;
}

void Mixer::SetListenerVolume(float volume) { listenerVolume_ = Mathf::Clamp01(volume); }

AudioListener* Mixer::activeListener() const {
    for (const auto& l : listeners_)
        if (l && l->isActiveAndEnabled()) return l.get();
    return nullptr;
}

void Mixer::Track(AudioSource& source) {
    // Tracking twice must not add a second entry, or the source would advance twice a frame and be
    // heard double.
    for (const auto& s : sources_)
        if (s.get() == &source) return;
    sources_.emplace_back(&source);
}

void Mixer::AddListener(AudioListener& listener) { listeners_.emplace_back(&listener); }

void Mixer::RemoveListener(const AudioListener& listener) {
    // Entries whose listener is already gone are swept out along the way.
    std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

std::vector<AudioSource*> Mixer::playingSources() const {
    std::vector<AudioSource*> out;
    for (const auto& s : sources_)
        if (s && s->isPlaying()) out.push_back(s.get());
    return out;
}

void Mixer::Advance(double seconds) {
    const int frame = Time::frameCount();
    for (const auto& s : sources_)
        if (s && (!listenerPaused_ || s->ignoreListenerPause)) s->AdvanceAll(seconds, frame);
    // A paused source keeps its place as long as playing_ is set or one-shots remain.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s || (!s->playing_ && s->oneShots_.empty()); });
}

void Mixer::Publish() {
    Ear ear;
    if (const AudioListener* listener = activeListener()) {
        ear.position = listener->transform()->position();
        ear.inverseRotation = Quaternion::Inverse(listener->transform()->rotation());
    }
    std::vector<VoiceSnapshot> voices;
    voices.reserve(sources_.size());
    for (const auto& ref : sources_) {
        AudioSource* s = ref.get();
        if (!s || s->paused_ || (listenerPaused_ && !s->ignoreListenerPause)) continue;
        // A silent source publishes nothing; its position is not worth a transform update.
        if (!s->playing_ && s->oneShots_.empty()) continue;
        // A muted source still publishes its voices at zero gain, so their cursors in the output
        // keep running and unmuting continues in step.
        float gain = s->mute ? 0.0f : s->volume_ * listenerVolume_;
        float pan = 0.0f;
        if (s->spatialBlend_ > 0.0f) {
            const Vector3 toSource = ear.inverseRotation * (s->transform()->position() - ear.position);
            const float distance = toSource.magnitude();
            // The blend fades between flat and positional sound: a rolloff of 0.2 at blend 0.5
            // gives a factor of 0.6.
            gain *= Mathf::Lerp(1.0f, s->RolloffGain(distance), s->spatialBlend_);
            // Rotated into the listener's space, x points to its side. With x = 3, distance 5 and
            // full blend, pan is 0.6: left drops to 0.4 of the gain and right keeps all of it. At
            // nearly zero distance there is no direction to divide out, so the sound stays
            // centred.
            if (distance > kSameSpot) pan = toSource.x / distance * s->spatialBlend_;
        }
        const float left = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
        const float right = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
        if (s->playing_) voices.push_back(s->SnapshotOf(s->main_, left, right, s->loop));
        for (const auto& shot : s->oneShots_) voices.push_back(s->SnapshotOf(shot, left, right, false));
    }
    output_->Publish(std::move(voices));
}

}  // namespace engine
