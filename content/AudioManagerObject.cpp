/*
 * Assembles the menu's sound object: one parent with the AudioManager and a child object for each
 * source. The manager is added first, because its own volume fields set the loudness of most
 * sources. Each new source is then stored in the manager's matching field.
 */
#include "content/AudioManagerObject.h"

#include <memory>
#include <string>

#include "content/audio/MenuAudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/menus/audio/AudioManager.h"

namespace content {

namespace {

constexpr int kBuySourceCount = 3;
constexpr float kMenuMusicVolume = 0.53f;

// Gives each source its own child object, so several sources can sit under one owner. playOnAwake
// is turned off before the clip is set, so a source waits for an explicit play. The owner keeps
// the child through the parent link, and the returned pointer is not owning.
engine::AudioSource* AddSource(engine::GameObject& owner, std::string name, std::shared_ptr<engine::AudioClip> clip,
                               bool loop, float volume) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(owner.transform(), false);
    auto* source = child->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    return source;
}

}  // namespace

engine::GameObject* CreateAudioManagerObject() {
    engine::GameObject* object = engine::GameObject::Create(game::AudioManager::TypeName);
    auto* audio = object->AddComponent<game::AudioManager>();
    audio->menuMusicSource = AddSource(*object, "MenuMusic", menu_audio::MenuTune(), true, kMenuMusicVolume);
    audio->engineSource = AddSource(*object, "Engine", menu_audio::EngineHum(), true, audio->engineVolume);
    audio->coinLoopSource = AddSource(*object, "CoinLoop", menu_audio::CoinLoop(), true, audio->coinLoopVolume);
    audio->coinCollectSource =
        AddSource(*object, "CoinCollect", menu_audio::CoinCollect(), false, audio->coinCollectVolume);
    audio->fuelCollectSource =
        AddSource(*object, "FuelCollect", menu_audio::FuelCollect(), false, audio->fuelCollectVolume);
    audio->clockTickSource = AddSource(*object, "ClockTick", menu_audio::ClockTick(), true, audio->clockTickVolume);
    // Fetched once, so the three buy sources share a single clip.
    const std::shared_ptr<engine::AudioClip> buy = menu_audio::BuyChime();
    for (int i = 0; i < kBuySourceCount; ++i)
        audio->buySourceList.emplace_back(AddSource(*object, "Buy" + std::to_string(i), buy, false, audio->buyVolume));
    return object;
}

}  // namespace content
