#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Old sound holders that nothing reads or writes any more.
class SoundManager : public engine::Behaviour {
public:
    static inline engine::Ref<engine::AudioSource> coinGUIAudio;
    static inline engine::Ref<engine::AudioSource> coinAudio;
    static inline engine::Ref<engine::AudioSource> musicAudio;
};

}  // namespace game
