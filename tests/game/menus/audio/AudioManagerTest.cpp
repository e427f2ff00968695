/*
 * Checks volumes, muting, playback and music glides of the AudioManager. Most tests use the
 * complete object from the content, created in the "sound" scene by the fixture's constructor; the
 * last suite starts without one and lets Instance make it. Effects and menu music are controlled
 * separately, so several tests change one and check that the other stays as it was. Glides run on
 * engine time, so their results are read only after stepping the runtime.
 */
#include "game/menus/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "content/AudioManagerObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::AudioSource;
using game::AudioManager;

class AudioManagerTest : public engine_test::HeadlessFixture {
protected:
    AudioManagerTest() {
        runtime.RegisterScene("sound", [] { content::CreateAudioManagerObject(); });
        // Contains no sound object, so a manager found after loading it must have survived from
        // "sound".
        runtime.RegisterScene("other", [] { engine::GameObject::Create("Other"); });
        runtime.LoadScene("sound");
        audio = AudioManager::Instance();
    }

    // Uses at(), so an index beyond the list throws instead of reading past its end.
    AudioSource& Buy(int i) { return *audio->buySourceList.at(static_cast<std::size_t>(i)); }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, TheEffectsVolumeScalesEveryListedEffectButNotTheMusic) {
    // Read before the change, so the two sources that must not follow it can be compared with
    // their own earlier level.
    const float music = audio->menuMusicSource->volume();
    const float secondBuy = Buy(1).volume();

    audio->SetSfxVolume(0.5f);

    struct Expected {
        const char* what;
        AudioSource* source;
        float volume;
    };
    // At 0.5 each scaled source has half its full level: the engine 0.93 * 0.5 = 0.465, the coin
    // loop 0.75 * 0.5 = 0.375. Of the buy sounds the first follows the setting and the second does
    // not.
    const Expected table[] = {
        {"engine", audio->engineSource.get(), 0.465f},
        {"coin loop", audio->coinLoopSource.get(), 0.375f},
        {"coin collect", audio->coinCollectSource.get(), 0.4f},
        {"fuel collect", audio->fuelCollectSource.get(), 0.4f},
        {"clock tick", audio->clockTickSource.get(), 0.35f},
        {"first buy", &Buy(0), 0.35f},
        {"second buy keeps its own", &Buy(1), secondBuy},
        {"menu music keeps its own", audio->menuMusicSource.get(), music},
    };
    for (const Expected& e : table) EXPECT_NEAR(e.source->volume(), e.volume, 1e-6f) << e.what;
    EXPECT_EQ(audio->SfxVolume(), 0.5f);

    audio->SetSfxMute(true);
    EXPECT_TRUE(audio->engineSource->mute);
    EXPECT_TRUE(Buy(0).mute);
    EXPECT_FALSE(audio->menuMusicSource->mute);
}

TEST_F(AudioManagerTest, BuySoundsPlayInRotation) {
    // Five plays over three sources show the wrap: after source 2 comes source 0 again.
    const int expected[] = {0, 1, 2, 0, 1};
    for (int want : expected) {
        // Silences the previous round first, so the only source playing is the one just chosen.
        for (auto& source : audio->buySourceList) source->Stop();
        audio->PlayBuy();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Buy(i).isPlaying(), i == want) << "wanted " << want << ", source " << i;
    }
}

TEST_F(AudioManagerTest, StopAllSfxStopsTheEffectsAndKeepsTheMusic) {
    audio->PlayMenuMusic();
    audio->PlayEngineSound(audio->engineSource->clip());
    audio->PlayCoinCounter();
    audio->PlayClockTick();
    audio->PlayCoinCollect();
    audio->PlayFuelCollect();
    // The first buy sound of a new manager uses source 0, which is why only Buy(0) appears in the
    // list below.
    audio->PlayBuy();
    runtime.Step();

    audio->StopAllSFX();

    EXPECT_TRUE(audio->menuMusicSource->isPlaying());
    for (AudioSource* effect : {audio->engineSource.get(), audio->coinLoopSource.get(), audio->clockTickSource.get(),
                                audio->coinCollectSource.get(), audio->fuelCollectSource.get(), &Buy(0)})
        EXPECT_FALSE(effect->isPlaying()) << effect->name();
}

TEST_F(AudioManagerTest, GlidesEndAtTheirLevels) {
    audio->menuMusicSource->SetVolume(0.3f);
    audio->UpperMenuMusic();
    // Rising to 0.53 takes four seconds, so halfway the volume must lie strictly between the two
    // ends; a jump would fail here.
    runtime.StepSeconds(2.0f);
    EXPECT_GT(audio->menuMusicSource->volume(), 0.3f);
    EXPECT_LT(audio->menuMusicSource->volume(), 0.53f);
    // Makes 4.1 s in all, a little over the glide's length, so that frame steps cannot leave it
    // just short of its end.
    runtime.StepSeconds(2.1f);
    EXPECT_NEAR(audio->menuMusicSource->volume(), 0.53f, 1e-5f);

    audio->LowerMenuMusic();
    // The way down takes three seconds and ends at 0.14, again with a tenth to spare.
    runtime.StepSeconds(3.1f);
    EXPECT_NEAR(audio->menuMusicSource->volume(), 0.14f, 1e-5f);
}

TEST_F(AudioManagerTest, ALaterGlideReplacesTheRunningOne) {
    audio->menuMusicSource->SetVolume(0.14f);
    audio->UpperMenuMusic();  // would end at 4 s
    runtime.StepSeconds(0.5f);
    audio->LowerMenuMusic();  // ends at 3.5 s
    // Runs to 5.5 s, past both ends. A first glide still running would have the last word at 4 s
    // and leave 0.53, so 0.14 shows that it was replaced.
    runtime.StepSeconds(5.0f);
    EXPECT_NEAR(audio->menuMusicSource->volume(), 0.14f, 1e-5f);
}

TEST_F(AudioManagerTest, MutedMusicStaysSilentWhileItsVolumeRises) {
    // Muting and volume are independent: the glide still reaches 0.53 while the source stays mute,
    // so music unmuted later is at its proper level.
    audio->MuteMenuMusic(true);
    audio->UpperMenuMusic();
    runtime.StepSeconds(4.1f);
    EXPECT_TRUE(audio->isMuted);
    EXPECT_TRUE(audio->menuMusicSource->mute);
    EXPECT_NEAR(audio->menuMusicSource->volume(), 0.53f, 1e-5f);

    // The temporary call changes only the source; isMuted, the lasting setting, stays true.
    audio->MuteMenuMusicTemporarily(false);
    EXPECT_FALSE(audio->menuMusicSource->mute);
    EXPECT_TRUE(audio->isMuted);
}

TEST_F(AudioManagerTest, TheSoundOwnerSurvivesSceneLoads) {
    runtime.LoadScene("other");
    runtime.Step();
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_TRUE(audio->menuMusicSource);
    // Exactly one manager must remain: the load may neither remove it nor add another.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AudioManager>().size(), 1u);
}

TEST_F(AudioManagerTest, EngineSoundTakesTheTrucksClip) {
    // Any loaded clip will do here; the coin loop's is at hand.
    auto clip = audio->coinLoopSource->clip();
    audio->PlayEngineSound(clip);
    EXPECT_EQ(audio->engineSource->clip(), clip);
    EXPECT_TRUE(audio->engineSource->isPlaying());
    audio->StopEngineSound();
    EXPECT_FALSE(audio->engineSource->isPlaying());
}

// Loads no scene with a manager, so that Instance finds none.
class MadeUpAudioManagerTest : public engine_test::HeadlessFixture {};

TEST_F(MadeUpAudioManagerTest, AskingWithoutOneMakesASilentOne) {
    AudioManager* made = AudioManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "AudioManager");
    // The one just made is kept, so a second request returns it instead of making another.
    EXPECT_EQ(AudioManager::Instance(), made);
    EXPECT_FALSE(AudioManager::IsDestroyed());

    // Without sources every operation is skipped.
    made->SetSfxVolume(0.2f);
    made->SetSfxMute(true);
    made->PlayMenuMusic();
    made->UpperMenuMusic();
    made->LowerMenuMusic();
    made->MuteMenuMusic(true);
    made->PlayEngineSound(nullptr);
    made->StopEngineSound();
    made->PlayCoinCounter();
    made->PlayCoinCollect();
    made->PlayFuelCollect();
    made->PlayClockTick();
    made->PlayBuy();
    made->StopAllSFX();
    runtime.Step();
    // The settings are stored even though there is no source to apply them to.
    EXPECT_EQ(made->SfxVolume(), 0.2f);
    EXPECT_TRUE(made->isMuted);

    engine::Object::Destroy(made->gameObject());
    // Destruction is checked after a frame has run, and IsDestroyed must then report it.
    runtime.Step();
    EXPECT_TRUE(AudioManager::IsDestroyed());
}

}  // namespace
}  // namespace game_test
