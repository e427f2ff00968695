/*
 * Forwards the global volume and pause to the mixer and registers the listener while it is
 * enabled. Reads tolerate an absent mixer, and writes first check for a current Runtime.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Runtime.h"

namespace engine {

float AudioListener::volume() {
    const Mixer* mixer = Mixer::Find();
    return mixer ? mixer->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float value) {
    if (Runtime::TryCurrent()) Mixer::Current().SetListenerVolume(value);
}

bool AudioListener::pause() {
    const Mixer* mixer = Mixer::Find();
    return mixer && mixer->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (Runtime::TryCurrent()) Mixer::Current().SetListenerPaused(paused);
}

void AudioListener::OnEnable() { Mixer::Current().AddListener(*this); }

void AudioListener::OnDisable() {
    // Looked up with Find because the mixer may already be gone when the listener is disabled.
    if (Mixer* mixer = Mixer::Find()) mixer->RemoveListener(*this);
}

}  // namespace engine
