#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

// The kit cars' sounds, made in code once and shared by every car: the looping layers (pitched by CarSound
// from the simulated engine speed and the car's motion) and the one-shots.
namespace content::kit_audio {

std::shared_ptr<engine::AudioClip> Engine();
std::shared_ptr<engine::AudioClip> EngineExtra();
std::shared_ptr<engine::AudioClip> Transmission();
std::shared_ptr<engine::AudioClip> Wind();
std::shared_ptr<engine::AudioClip> Skid();
std::shared_ptr<engine::AudioClip> Offroad();
std::shared_ptr<engine::AudioClip> BodyDrag();
std::shared_ptr<engine::AudioClip> BodyDragOffroad();
std::shared_ptr<engine::AudioClip> WheelBump();
std::shared_ptr<engine::AudioClip> BodyImpact();
std::shared_ptr<engine::AudioClip> BodyImpactOffroad();
std::shared_ptr<engine::AudioClip> BodyScratch();
std::shared_ptr<engine::AudioClip> Crash();

}  // namespace content::kit_audio
