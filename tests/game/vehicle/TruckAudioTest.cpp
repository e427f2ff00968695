/*
 * Checks how TruckAudio turns the truck's motion into engine pitch on the audio manager's shared
 * source, and how it plays gear shifts on a source of its own. Each registered scene creates the
 * audio manager, so a test must call Open before it touches engineSource. Open also adds the
 * component, fills in its fields and runs its first frame; Drive then sets the speed, and the
 * pitch is read back.
 */
#include "game/vehicle/truck/TruckAudio.h"

#include <gtest/gtest.h>

#include <string>

#include "content/AudioManagerObject.h"
#include "content/audio/MenuAudioClips.h"
#include "content/trucks/TruckSounds.h"
#include "engine/core/GameObject.h"
#include "game/menus/audio/AudioManager.h"
#include "tests/game/vehicle/FloatingTruck.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::AudioManager;
using game::TruckAudio;

class TruckAudioTest : public engine_test::HeadlessFixture {
protected:
    TruckAudioTest() {
        for (const char* scene : {"track3", "Garage", "TruckGarageScene", "Showroom"})
            runtime.RegisterScene(scene, [] { content::CreateAudioManagerObject(); });
    }

    // The truck in `scene`, after its first frame.
    void Open(const std::string& scene, const std::string& garageName = "Garage") {
        runtime.LoadScene(scene);
        truck = FloatingTruck::Build();
        audio = truck.car.root->AddComponent<TruckAudio>();
        audio->EngineSound = clip;
        audio->gearShiftClip = content::truck_audio::GearShift();
        audio->gearVolume = 0.6f;
        audio->garageSceneName = garageName;
        // This odd pitch is a marker, set before the component's first frame. If it is still there
        // later, the component has not written a pitch.
        engineSource().SetPitch(0.77f);
        runtime.Step();
    }

    engine::AudioSource& engineSource() { return *AudioManager::Instance()->engineSource; }

    void Drive(float forwardSpeed, int frames) {
        truck.car.body->SetVelocity({0, 0, forwardSpeed});
        runtime.Step(frames);
    }

    std::shared_ptr<engine::AudioClip> clip = content::menu_audio::EngineHum();
    FloatingTruck truck;
    TruckAudio* audio = nullptr;
};

TEST_F(TruckAudioTest, TheEngineLoopPlaysOnTheSharedSourceAndStopsAndStartsOnRequest) {
    Open("track3");
    EXPECT_EQ(engineSource().clip(), clip);
    EXPECT_TRUE(engineSource().isPlaying());
    audio->StopAudio();
    EXPECT_FALSE(engineSource().isPlaying());
    audio->StartAudio();
    EXPECT_TRUE(engineSource().isPlaying());
}

TEST_F(TruckAudioTest, InAGarageTheTruckIsSilentAndSetsNoPitch) {
    struct Case {
        const char* scene;
        const char* garageName;
    };
    // The second case is silent although the configured name is only "Garage"; the third is
    // recognised through the configured name.
    for (const Case& c : {Case{"Garage", "Garage"}, Case{"TruckGarageScene", "Garage"}, Case{"Showroom", "Showroom"}}) {
        Open(c.scene, c.garageName);
        // Reversing at 6 m/s would push the source to its pitch limit if the component were still
        // running, so an untouched 0.77 is a strong sign.
        Drive(-6.0f, 3);
        EXPECT_FALSE(engineSource().isPlaying()) << c.scene;
        EXPECT_FALSE(audio->enabled()) << c.scene;
        EXPECT_FLOAT_EQ(engineSource().pitch(), 0.77f) << c.scene;
    }
}

TEST_F(TruckAudioTest, RollingForwardGlidesFromTheStandingPitchTowardTheRpmPitch) {
    Open("track3");
    audio->pitchMultiplier = 2.0f;
    Drive(0.0f, 1);
    EXPECT_FLOAT_EQ(audio->currentPitch(), 1.0f);  // PitchMin at a standstill

    // 2 m/s is a real velocity of 14, gear 1: 14 · 80 + 1250 = 2370 rpm, a pitch of 0.79.
    Drive(2.0f, 1);
    // One frame closes a tenth of the gap: 1 − 0.21 · 0.1 = 0.979, sent to the source as 1.958
    // after the multiplier. Forty frames more leave about 0.003 of the gap, within the tolerance
    // below.
    EXPECT_FLOAT_EQ(audio->currentPitch(), 1.0f + (0.79f - 1.0f) * 0.1f);
    EXPECT_FLOAT_EQ(engineSource().pitch(), 2.0f * audio->currentPitch());
    Drive(2.0f, 40);
    EXPECT_NEAR(audio->currentPitch(), 0.79f, 0.01f);
}

TEST_F(TruckAudioTest, ReversingPitchesUpWithTheSpeedUnclamped) {
    Open("track3");
    // One frame is enough because reversing sets the pitch at once, without the forward glide.
    Drive(-6.0f, 1);
    EXPECT_FLOAT_EQ(audio->currentPitch(), 11.0f);  // 1 · (1 − 2) + 6 · 2
    EXPECT_FLOAT_EQ(engineSource().pitch(), 4.0f);  // the source's own limit
}

TEST_F(TruckAudioTest, AGearChangePlaysTheShiftOnItsOwnFlatSource) {
    Open("track3");
    // The fatal check comes before the dereference, so a missing source ends the test here.
    ASSERT_TRUE(audio->gearSource);
    engine::AudioSource& gear = *audio->gearSource;
    EXPECT_FALSE(gear.isPlaying());
    EXPECT_FALSE(gear.loop);
    EXPECT_EQ(gear.spatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(gear.volume(), 0.6f);
    audio->ChangeGear();
    EXPECT_EQ(gear.clip(), audio->gearShiftClip);
    EXPECT_TRUE(gear.isPlaying());
}

}  // namespace
}  // namespace game_test
