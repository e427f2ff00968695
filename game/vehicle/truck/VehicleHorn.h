#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The horn button: the horn while pressed, the air brake on release.
class VehicleHorn : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> hornSource;
    std::shared_ptr<engine::AudioClip> horn;
    std::shared_ptr<engine::AudioClip> airBrake;

    void HornOn();
    void HornOff();
};

}  // namespace game
