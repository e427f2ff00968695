#include <gtest/gtest.h>

#include <string>

#include "content/FrontEndA.h"
#include "content/LoaderScene.h"
#include "content/StartupScene.h"
#include "content/menu/MenuScene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/GameServicesClient.h"
#include "engine/platform/Platform.h"
#include "game/menus/audio/AudioManager.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveHelper.h"
#include "game/persistence/SaveManager.h"
#include "game/services/AdOrganizer.h"
#include "game/services/QuitGameNormal.h"
#include "game/services/TovraSdk.h"
#include "game/services/VideoTimer.h"
#include "game/shared/SceneNames.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::AudioManager;
using game::Globals;

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

class StartupTest : public engine_test::HeadlessFixture {
protected:
    StartupTest() {
        Globals::Reset();
        runtime.AddSetup([] {
            engine::Platform::Install(engine::Runtime::Current());
            content::RegisterFrontEndA();
            engine::SceneManager::Register("track7", [] { engine::GameObject::Create("Road"); });
        });
    }
    ~StartupTest() override { Globals::Reset(); }

    void Boot() {
        // Scene index 0 is where the game starts, so the startup scene has to be registered there.
        ASSERT_EQ(engine::SceneManager::GetSceneNameByIndex(0), game::scene_names::kStartup);
        ASSERT_TRUE(runtime.LoadScene(engine::SceneManager::GetSceneNameByIndex(0)));
    }
    // Runs frames until the named scene is active; the game time it took.
    float SecondsUntil(const std::string& scene) {
        // Measures game time, not wall time. If 1000 frames pass without the scene, a failure is
        // recorded and the time waited so far is returned.
        const double start = engine::Time::time();
        EXPECT_TRUE(runtime.StepUntil([&] { return ActiveScene() == scene; }, 1000)) << scene;
        return static_cast<float>(engine::Time::time() - start);
    }
};

TEST_F(StartupTest, AFreshGameSignsInAndOpensTheMenuAfterTwoSeconds) {
    Boot();
    // One frame lets the startup scene's objects run before their results are read.
    runtime.Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(Globals::totalCoins, 0);
    EXPECT_TRUE(Globals::availableCars[0]);
    for (int car = 1; car < Globals::kCarCount; ++car) EXPECT_FALSE(Globals::availableCars[car]) << car;
    EXPECT_EQ(Globals::levelStars[0], 0);
    // Only the first level starts at zero stars; the next one holds -1, which is distinct from
    // having earned none.
    EXPECT_EQ(Globals::levelStars[1], -1);
    EXPECT_EQ(AudioManager::Instance()->SfxVolume(), 0.85f);

    const float seconds = SecondsUntil(game::scene_names::kMenu);
    EXPECT_NEAR(seconds, 2.0f, 0.05f);
    EXPECT_TRUE(engine::Platform::gameServices().IsAuthenticated());
    EXPECT_TRUE(game::TovraSdk::IsAdInitDone());
    // What lives for the whole process came along.
    EXPECT_NE(engine::GameObject::FindObjectOfType<AudioManager>(), nullptr);
    EXPECT_NE(game::TovraSdk::Instance(), nullptr);
    EXPECT_NE(engine::GameObject::FindObjectOfType<game::AdOrganizer>(), nullptr);
    EXPECT_NE(engine::GameObject::FindObjectOfType<game::VideoTimer>(), nullptr);
    EXPECT_NE(game::QuitGameNormal::Instance(), nullptr);
    // The startup scene's own object must be gone, unlike the ones above.
    EXPECT_EQ(engine::GameObject::Find("Initializer"), nullptr);
    // Covers the whole boot: an error logged at any point up to the menu fails the test.
    for (const engine::LogEntry& entry : runtime.logs().entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(StartupTest, AStoredNoSignInFlagStartsNoSignIn) {
    game::SaveManager::SaveWillAuthGoogle(false);
    runtime.Restart();
    Boot();
    SecondsUntil(game::scene_names::kMenu);
    // A few more frames, so that a sign-in arriving late would still be caught.
    runtime.Step(5);
    EXPECT_FALSE(engine::Platform::gameServices().IsAuthenticated());
}

TEST_F(StartupTest, TheBootLoadsWhatAnEarlierRunStored) {
    game::SaveHelper::SaveInt(game::SaveConstants::totalCoins, 320);
    // Keys are a prefix plus the index, so this one ends up in availableCars[2].
    game::SaveHelper::SaveBool(game::SaveConstants::carAvail + "2", true);
    game::SaveHelper::SaveInt(game::SaveConstants::levelStar + "4", 2);
    game::SaveHelper::SaveFloat(game::SaveConstants::sfxVolume, 0.5f);
    game::SaveHelper::SaveBool(game::SaveConstants::musicMuted, true);
    runtime.Restart();
    Boot();
    runtime.Step();

    EXPECT_EQ(Globals::totalCoins, 320);
    // Car 0 was not stored, yet it is owned.
    EXPECT_TRUE(Globals::availableCars[0]);
    EXPECT_TRUE(Globals::availableCars[2]);
    EXPECT_EQ(Globals::levelStars[4], 2);
    AudioManager* audio = AudioManager::Instance();
    // The stored effects volume of 0.5 reaches the sources at different levels: 0.465 is 0.93 of
    // it for the engine and 0.35 is 0.7 of it for the clock tick.
    EXPECT_NEAR(audio->engineSource->volume(), 0.465f, 1e-6f);
    EXPECT_NEAR(audio->clockTickSource->volume(), 0.35f, 1e-6f);
    EXPECT_TRUE(audio->menuMusicSource->mute);
}

TEST_F(StartupTest, ThePlayRequestPassesThroughTheLoader) {
    Boot();
    SecondsUntil(game::scene_names::kMenu);
    AudioManager* audio = AudioManager::Instance();
    // All four sounds are started, so the checks below can tell those the loader stops from the
    // music it leaves playing.
    audio->PlayMenuMusic();
    audio->PlayEngineSound(audio->engineSource->clip());
    audio->PlayCoinCounter();
    audio->PlayClockTick();
    runtime.Step();

    // The destination goes in before the loader is requested, since the loader takes it from here.
    Globals::sceneToLoad = "track7";
    engine::SceneManager::LoadScene(game::scene_names::kLoader);
    runtime.Step();
    ASSERT_EQ(ActiveScene(), game::scene_names::kLoader);
    // The first frame made the loader active; this one lets it run and silence the effects.
    runtime.Step();
    EXPECT_FALSE(audio->engineSource->isPlaying());
    EXPECT_FALSE(audio->coinLoopSource->isPlaying());
    EXPECT_FALSE(audio->clockTickSource->isPlaying());
    EXPECT_TRUE(audio->menuMusicSource->isPlaying());

    const float seconds = SecondsUntil("track7");
    EXPECT_NEAR(seconds, 0.2f, 0.05f);
    EXPECT_TRUE(audio->menuMusicSource->isPlaying());
}

TEST_F(StartupTest, TheLoaderFinishesWhateverTimeScaleItIsEnteredWith) {
    // A wait of 0.2 game seconds would last 200,000 real seconds at the first scale and never end
    // at zero. Arriving within 60 frames therefore needs the loader to restore the scale itself.
    for (const float scale : {0.000001f, 0.0000001f, 0.0f}) {
        SCOPED_TRACE(scale);
        runtime.Restart();
        Globals::sceneToLoad = "track7";
        ASSERT_TRUE(runtime.LoadScene(game::scene_names::kLoader));
        engine::Time::SetTimeScale(scale);
        EXPECT_TRUE(runtime.StepUntil([] { return ActiveScene() == "track7"; }, 60)) << "the loader waited on";
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace game_test
