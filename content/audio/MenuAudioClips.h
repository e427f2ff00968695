#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

// Front-end A's sounds, made in code.
namespace content::menu_audio {

// A short looping tune for the menus.
std::shared_ptr<engine::AudioClip> MenuTune();
// A seamless low hum; the truck raises its pitch with the revs.
std::shared_ptr<engine::AudioClip> EngineHum();
// A quick chime that loops while the results count coins up.
std::shared_ptr<engine::AudioClip> CoinLoop();
std::shared_ptr<engine::AudioClip> CoinCollect();
std::shared_ptr<engine::AudioClip> FuelCollect();
// One tick per half second while looping.
std::shared_ptr<engine::AudioClip> ClockTick();
std::shared_ptr<engine::AudioClip> BuyChime();

}  // namespace content::menu_audio
