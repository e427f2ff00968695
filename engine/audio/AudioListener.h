#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Where the sound is heard from: its object's position and facing (right ear toward +X). Volume and pause apply
// to every source and belong to the current Runtime; without one they read 1 and false and ignore writes.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void SetVolume(float value);  // clamped to 0..1
    // Paused sources keep their place; sources with ignoreListenerPause play on.
    static bool pause();
    static void SetPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
