/*
 * Applies playback, volume and mute to the audio sources. Awake pairs the effect sources with
 * their base volumes in one list, and the effect volume, effect mute and stop-all calls walk that
 * list, so they reach no source before Awake has run. Menu music stays outside it, with its own
 * mute flag and a tween for its volume. Two hooks let SaveManager read and apply the sound
 * settings.
 */
#include "game/menus/audio/AudioManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/GameObject.h"
#include "game/persistence/SaveManager.h"

namespace game {

namespace {

constexpr float kUpperGlideSeconds = 4.0f;
constexpr float kLowerGlideSeconds = 3.0f;

void Play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}

void Stop(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Stop();
}

// The stored settings go through the instance, which the accessor makes when none exists yet. Registered when
// the audio is linked in, before any scene runs.
[[maybe_unused]] const bool kSoundSettingsRegistered = [] {
    SaveManager::sound.read = [] {
        const AudioManager* audio = AudioManager::Instance();
        return SaveManager::SoundSettings{audio->isMuted, audio->SfxVolume()};
    };
    SaveManager::sound.apply = [](const SaveManager::SoundSettings& settings) {
        AudioManager* audio = AudioManager::Instance();
        audio->MuteMenuMusic(settings.musicMuted);
        audio->SetSfxVolume(settings.sfxVolume);
    };
    // The value itself is unused; initialising the constant is what makes the lambda run and
    // install the hooks.
    return true;
}();

}  // namespace

void AudioManager::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // The base volumes are copied into the list, so changing a volume field after this point
    // doesn't affect it.
    sfxList = {{engineSource, engineVolume},
               {coinLoopSource, coinLoopVolume},
               {coinCollectSource, coinCollectVolume},
               {fuelCollectSource, fuelCollectVolume}};
    if (!buySourceList.empty()) sfxList.emplace_back(buySourceList.front(), buyVolume);
    sfxList.emplace_back(clockTickSource, clockTickVolume);
}

void AudioManager::SetSfxVolume(float value) {
    // The unscaled value is kept, so SfxVolume returns what was set and not a source's product.
    // For 0.5, the engine at base 0.93 plays at 0.465 and the coin loop at base 0.75 plays at
    // 0.375.
    sfxVolume = value;
    for (const Effect& effect : sfxList)
        if (effect.First) effect.First->SetVolume(value * effect.Second);
}

void AudioManager::SetSfxMute(bool value) {
    sfxMute = value;
    for (const Effect& effect : sfxList)
        if (effect.First) effect.First->mute = value;
}

void AudioManager::PlayMenuMusic() { Play(menuMusicSource); }

void AudioManager::UpperMenuMusic() { GlideMenuMusic(musicMaxVolume, kUpperGlideSeconds); }

void AudioManager::LowerMenuMusic() { GlideMenuMusic(musicMinVolume, kLowerGlideSeconds); }

void AudioManager::GlideMenuMusic(float to, float duration) {
    if (!menuMusicSource) return;
    // Two glides writing the volume at once would leave whichever ends last, not the latest request.
    musicGlide.Kill();
    // The callbacks hold their own reference and test it on each call, since the source may be
    // gone before the glide ends.
    engine::Ref<engine::AudioSource> source = menuMusicSource;
    musicGlide = engine::Tween::Float([source] { return source ? source->volume() : 0.0f; },
                                      [source](float volume) {
                                          if (source) source->SetVolume(volume);
                                      },
                                      to, duration);
    musicGlide.SetTarget(menuMusicSource.get());
}

void AudioManager::MuteMenuMusic(bool muted) {
    // The flag is what the settings hook reads. The temporary form leaves it alone, so a passing
    // mute doesn't reach the stored settings.
    isMuted = muted;
    MuteMenuMusicTemporarily(muted);
}

void AudioManager::MuteMenuMusicTemporarily(bool muted) {
    if (menuMusicSource) menuMusicSource->mute = muted;
}

void AudioManager::PlayEngineSound(std::shared_ptr<engine::AudioClip> clip) {
    if (!engineSource) return;
    engineSource->SetClip(std::move(clip));
    engineSource->Play();
}

void AudioManager::StopEngineSound() { Stop(engineSource); }

void AudioManager::PlayCoinCounter() { Play(coinLoopSource); }

void AudioManager::StopCoinCounter() { Stop(coinLoopSource); }

void AudioManager::PlayCoinCollect() { Play(coinCollectSource); }

void AudioManager::PlayFuelCollect() { Play(fuelCollectSource); }

void AudioManager::PlayClockTick() { Play(clockTickSource); }

void AudioManager::StopClockTick() { Stop(clockTickSource); }

void AudioManager::PlayBuy() {
    const int count = static_cast<int>(buySourceList.size());
    if (count == 0) return;
    // The index is a public field and may not fit the list, so a bad value restarts at the first
    // source. With three sources, repeated calls play 0, 1, 2, then 0 again.
    if (buySourceIndex < 0 || buySourceIndex >= count) buySourceIndex = 0;
    Play(buySourceList[static_cast<std::size_t>(buySourceIndex)]);
    buySourceIndex = (buySourceIndex + 1) % count;
}

void AudioManager::StopAllSFX() {
    // Menu music isn't in the list and plays on.
    for (const Effect& effect : sfxList) Stop(effect.First);
}

}  // namespace game
