#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

// The trucks' own sounds, made in code once and shared by every truck.
namespace content::truck_audio {

std::shared_ptr<engine::AudioClip> GearShift();
std::shared_ptr<engine::AudioClip> Horn();
std::shared_ptr<engine::AudioClip> AirBrake();

}  // namespace content::truck_audio
