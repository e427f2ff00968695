#pragma once
#include <memory>
#include <vector>

#include "engine/animation/TweenHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/menus/audio/Pair.h"
#include "game/menus/audio/SingleComponent.h"

namespace game {

// Front-end A's one sound owner: menu music, the truck engine and the short effects, with the player's effects
// volume. Survives scene loads. A source the scene left unset is skipped.
class AudioManager : public SingleComponent<AudioManager> {
public:
    static constexpr const char* TypeName = "AudioManager";

    bool isMuted = false;
    engine::Ref<engine::AudioSource> menuMusicSource;
    engine::Ref<engine::AudioSource> engineSource;
    engine::Ref<engine::AudioSource> coinLoopSource;
    engine::Ref<engine::AudioSource> coinCollectSource;
    engine::Ref<engine::AudioSource> fuelCollectSource;
    engine::Ref<engine::AudioSource> clockTickSource;
    std::vector<engine::Ref<engine::AudioSource>> buySourceList;
    float musicMaxVolume = 0.53f;
    float musicMinVolume = 0.14f;
    float engineVolume = 0.93f;
    float coinLoopVolume = 0.75f;
    float coinCollectVolume = 0.8f;
    float fuelCollectVolume = 0.8f;
    float clockTickVolume = 0.7f;
    float buyVolume = 0.7f;
    int buySourceIndex = 0;

    // Sets every effect's volume to value × its base volume; the menu music keeps its own.
    void SetSfxVolume(float value);
    float SfxVolume() const { return sfxVolume; }
    void SetSfxMute(bool value);
    bool SfxMute() const { return sfxMute; }

    void PlayMenuMusic();
    void UpperMenuMusic();
    void LowerMenuMusic();
    void MuteMenuMusic(bool muted);
    void MuteMenuMusicTemporarily(bool muted);
    void PlayEngineSound(std::shared_ptr<engine::AudioClip> clip);
    void StopEngineSound();
    void PlayCoinCounter();
    void StopCoinCounter();
    void PlayCoinCollect();
    void PlayFuelCollect();
    void PlayClockTick();
    void StopClockTick();
    void PlayBuy();
    void StopAllSFX();
    void StartLoopSfx() {}

protected:
    void Awake() override;

private:
    using Effect = Pair<engine::Ref<engine::AudioSource>, float>;

    void GlideMenuMusic(float to, float duration);

    float sfxVolume = 0.85f;
    bool sfxMute = false;
    std::vector<Effect> sfxList;
    engine::TweenHandle musicGlide;
};

}  // namespace game
