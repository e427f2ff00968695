/*
 * Checks how a car's sounds follow its motion: wheel spin becomes a transmission speed, then a
 * gear and an engine speed, and these drive the pitch and volume of looping layers. Skids, bumps,
 * impacts and scratches come from values published by the visuals, which the tests write by hand
 * before stepping. Short sounds live on temporary child objects of the car, so tests count those
 * children to see what was played and when it ended.
 */
#include "game/vehicle/kit/CarSound.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarVisuals.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::AudioSource;
using engine::Vector3;
using game::CarSound;

constexpr float kStep = 0.02f;
// One radian is 57.29578 degrees, and one turn a minute is 6 degrees a second, so 1 rad/s is about
// 9.55 rpm.
constexpr float kRpmPerRadPerSec = 57.29578f / 6.0f;

// A generated tone of known length, so tests can tell when a sound has to end without loading an
// asset.
std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    return engine::Synth::ToClip("test tone", engine::Synth::Tone(440.0f, seconds), engine::Synth::kDefaultRate);
}

// A floating car without wheels: its visuals publish whatever the test writes into their wheel records.
class CarSoundTest : public engine_test::HeadlessFixture {
protected:
    CarSoundTest() {
        runtime.dt = kStep;
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("empty");
        car = engine::GameObject::Create("Car");
        // Built inactive so that the audio sources are assigned before the sound component is
        // enabled.
        car->SetActive(false);
        car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        car->AddComponent<game::CarControl>();
        settings = car->AddComponent<game::CarSettings>();
        visuals = car->AddComponent<game::CarVisuals>();
        visuals->PivotFL = car->transform();
        sound = car->AddComponent<CarSound>();
        sound->EngineAudio = Source("Engine");
        sound->EngineExtraAudio = Source("Extra");
        car->SetActive(true);
    }

    AudioSource* Source(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(car->transform(), false);
        auto* source = object->AddComponent<AudioSource>();
        // With automatic playback off, a source that is playing was started by the code under
        // test.
        source->playOnAwake = false;
        source->SetClip(Clip(1.0f));
        return source;
    }

    // Picks the temporary sounds out of the car's direct children by name, which leaves out the
    // engine and extra sources. Collected afresh on each call, since these objects disappear when
    // their clips end.
    std::vector<AudioSource*> OneShots() const {
        std::vector<AudioSource*> out;
        for (int i = 0; i < car->transform()->childCount(); ++i)
            if (engine::Transform* child = car->transform()->GetChild(i);
                child->gameObject()->name == CarSound::kOneShotName)
                out.push_back(child->gameObject()->GetComponent<AudioSource>());
        return out;
    }

    // Inverse of the transmission formula 13.6 × spin × rpm per rad/s: 4400 rpm needs about 33.9
    // rad/s.
    static float SpinFor(float transmissionRPM) { return transmissionRPM / (13.6f * kRpmPerRadPerSec); }

    engine::GameObject* car;
    game::CarSettings* settings;
    game::CarVisuals* visuals;
    CarSound* sound;
};

// First gear runs from idle 600 up to 5000 and so covers 4400 rpm of transmission speed. Each
// later gear drops to 3000 and covers 2000, so the shifts come at 4400, 6400, 8400 and 10400. In
// fifth, 12400 gives 3000 + 2000 = 5000, and from 13400 on the engine stays at 6000. Reverse adds
// the magnitude to idle: 600 + 2000 = 2600.
TEST_F(CarSoundTest, GearAndEngineSpeedFollowTheTransmissionSpeed) {
    struct Case {
        float T;
        int gear;
        float engine;
    };
    // Band starts a little inside their band: the spin that gives a transmission speed is not exact in floats.
    const Case cases[] = {{0, 0, 600},      {4399, 1, 4999},     {4400.5f, 2, 3000}, {6400.5f, 3, 3000},
                          {10399, 4, 4999}, {10400.5f, 5, 3000}, {12400, 5, 5000},   {13400, 5, 6000},
                          {90000, 5, 6000}, {-2000, -1, 2600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        const CarSound::GearState s = sound->GearFor(SpinFor(c.T));
        EXPECT_EQ(s.gear, c.gear);
        EXPECT_NEAR(s.engineTarget, c.engine, 1.0f);
    }
    // Below 1 rad/s either way is neutral, whatever the sign.
    for (float w : {0.99f, -0.99f}) {
        const CarSound::GearState s = sound->GearFor(w);
        EXPECT_EQ(s.gear, 0) << w;
        // Neutral still revs a little with the wheels: 0.99 rad/s is about 129 rpm, so the target
        // is about 729 in both directions.
        EXPECT_NEAR(s.engineTarget, 600.0f + std::abs(s.transmissionRPM), 0.01f);
    }
}

TEST_F(CarSoundTest, TheTransmissionSpeedFollowsTheDrivenAxlesSpin) {
    struct Case {
        int axle;
        float spin;
    };
    // Front, rear, all four: the front wheels spin at 10 rad/s, the rear ones at 30.
    const Case cases[] = {{0, 10.0f}, {1, 30.0f}, {2, 20.0f}};
    // Records 0 and 1 are the front wheels, 2 and 3 the rear ones. With all four driven the speeds
    // are averaged: (10 + 30) / 2 = 20.
    for (std::size_t i = 0; i < 4; ++i) visuals->m_wheelData[i].angularVelocity = i < 2 ? 10.0f : 30.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axle);
        // Goes through the settings component, which resolves the driven axle; a single frame has
        // to carry the change through to the sound.
        settings->mainTractionAxle = c.axle;
        runtime.Step();
        EXPECT_NEAR(sound->transmissionRPM, 13.6f * c.spin * kRpmPerRadPerSec, 0.01f);
    }
}

// Each frame closes a share of the gap to the target equal to rate × 0.02: a tenth after an
// up-shift, four tenths after a down-shift. All three speeds here lead to a target of 3600, so
// from 600, for instance, one up-shift frame would give 900.
TEST_F(CarSoundTest, AfterAGearChangeTheEngineSpeedMovesAtThatChangesRate) {
    struct Case {
        float T;
        int gear;
        float rate;
    };
    // Up to second, down to first, up to third: 5 per second after an up-shift, 20 after a down-shift.
    const Case cases[] = {{5000, 2, 5.0f}, {3000, 1, 20.0f}, {7000, 3, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gear);
        for (auto& wheel : visuals->m_wheelData) wheel.angularVelocity = SpinFor(c.T);
        // Read before the step because engine speed carries over from one case to the next, which
        // is also what makes the second case a down-shift.
        const float before = sound->engineRPM;
        runtime.Step();
        const float target = sound->GearFor(SpinFor(c.T)).engineTarget;
        EXPECT_EQ(sound->currentGear, c.gear);
        EXPECT_NEAR(sound->engineRPM, before + (target - before) * c.rate * kStep, 0.5f);
        // The rate holds until the next change.
        const float held = sound->engineRPM;
        runtime.Step();
        EXPECT_NEAR(sound->engineRPM, held + (target - held) * c.rate * kStep, 0.5f);
    }
}

// Gears above first are found from the span between the shift speeds, which is zero or negative in
// the first two cases. The huge transmission speed would ask for about 500,000 gears even with a
// normal span of 2000, so the result has to be limited to the top gear.
TEST_F(CarSoundTest, BandsThatLeaveNoRoomForAGearPickTheTopGearWithoutOverflow) {
    struct Case {
        const char* name;
        float down, up;
        int gears;
    };
    const Case cases[] = {
        {"no span", 5000, 5000, 5}, {"a negative span", 5500, 5000, 5}, {"gearCount 0", 3000, 5000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound->engineGearDownRPM = c.down;
        sound->engineGearUpRPM = c.up;
        sound->gearCount = c.gears;
        const CarSound::GearState s = sound->GearFor(SpinFor(1.0e9f));
        // GearFor itself counts at least two gears, even while the field still holds 0; the field
        // is corrected later, when the component is enabled.
        EXPECT_EQ(s.gear, std::max(c.gears, 2));
        EXPECT_FLOAT_EQ(s.engineTarget, sound->engineMaxRPM);
    }
    // gearCount below 2 reads as 2 once enabled.
    car->SetActive(false);
    car->SetActive(true);
    EXPECT_EQ(sound->gearCount, 2);
}

// One source serves all rows, so their order matters: the silent row follows one that left the
// source playing and shows that it is stopped, and the next row shows that it starts again.
TEST_F(CarSoundTest, LayersSetPitchAndVolumeFromTheirValue) {
    AudioSource* layer = Source("Layer");
    struct Case {
        const char* name;
        bool speedBased;
        float value;
        bool playing;
        float pitch, volume;
    };
    // Continuous: 0 … 10 maps pitch 1 … 2 and volume 0.2 … 0.6. Speed based: silent below 1, then 1 … 2 fades
    // in from 0 to the low volume, then 2 … 10 as the continuous layer.
    const Case cases[] = {
        {"continuous below its range", false, -5, true, 1.0f, 0.2f},
        {"continuous halfway", false, 5, true, 1.5f, 0.4f},
        {"continuous above", false, 50, true, 2.0f, 0.6f},
        {"speed based, silent", true, 0.5f, false, 0, 0},
        {"speed based, fading in", true, 1.5f, true, 0.75f, 0.1f},
        {"speed based, in its band", true, 6, true, 1.5f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.speedBased)
            sound->ProcessSpeedBasedAudio(*layer, c.value, 1, 2, 10, 0.5f, 1, 2, 0.2f, 0.6f);
        else
            sound->ProcessContinuousAudio(*layer, c.value * 1.0f, 0, 10, 1, 2, 0.2f, 0.6f);
        EXPECT_EQ(layer->isPlaying(), c.playing);
        // A silent layer has no pitch or volume worth checking; the zeros in that row just fill
        // the table.
        if (!c.playing) continue;
        EXPECT_TRUE(layer->loop);
        EXPECT_NEAR(layer->pitch(), c.pitch, 1e-5f);
        EXPECT_NEAR(layer->volume(), c.volume, 1e-5f);
    }
}

TEST_F(CarSoundTest, TheEngineLayerReachesItsTopPitchAtFullRevs) {
    AudioSource& engine = *sound->EngineAudio;
    sound->ProcessContinuousAudio(engine, sound->engineMaxRPM, sound->engineIdleRPM, sound->engineMaxRPM,
                                  sound->engineAudioIdlePitch, sound->engineAudioMaxPitch, 0, 1);
    EXPECT_FLOAT_EQ(engine.pitch(), sound->engineAudioMaxPitch);
    // Guards against a cap of 3 on the source's pitch, which would flatten the engine sound before
    // full revs.
    EXPECT_GT(engine.pitch(), 3.0f);
}

// The two checks fall on either side of the two-second mark, at 1.9 s and 2.1 s. The car stands
// still throughout, so the engine layer comes in at its idle volume.
TEST_F(CarSoundTest, TheEngineLayerIsSilentForTwoSecondsAndTheExtraLayerIsNot) {
    runtime.StepSeconds(1.9f);
    EXPECT_FALSE(sound->playEngineSnd);
    EXPECT_FLOAT_EQ(sound->EngineAudio->volume(), 0.0f);
    EXPECT_GT(sound->EngineExtraAudio->volume(), 0.0f);
    EXPECT_TRUE(sound->EngineExtraAudio->isPlaying());
    runtime.StepSeconds(0.2f);
    EXPECT_TRUE(sound->playEngineSnd);
    EXPECT_TRUE(sound->EngineAudio->isPlaying());
    EXPECT_NEAR(sound->EngineAudio->volume(), sound->engineAudioIdleVolume, 0.01f);
}

// The sign of a wheel's value carries the ground: positive is skid on hard ground, negative is
// rolling speed on soft ground. In the mixed row the skid is 0.5 alone, and the three soft wheels
// average (6 + 2 + 1) / 3 = 3; the hard wheel doesn't count in that mean.
TEST_F(CarSoundTest, SkidAndOffroadValuesSumTheWheelsAndAverageTheSoftOnes) {
    struct Case {
        const char* name;
        float skids[4];
        float skid, offroad;
    };
    const Case cases[] = {
        {"one soft wheel: its rolling speed", {-4, 0, 0, 0}, 0, 4},
        {"two soft wheels: their mean", {-4, -2, 0, 0}, 0, 3},
        {"skids add up past 1", {0.8f, 0.7f, 0.5f, 0}, 2.0f, 0},
        {"mixed", {0.5f, -6, -2, -1}, 0.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i) visuals->m_wheelData[static_cast<std::size_t>(i)].skidValue = c.skids[i];
        // A whole second passes before reading, so a value that approaches its target gradually
        // has time to come within the tolerance.
        runtime.StepSeconds(1.0f);
        EXPECT_NEAR(sound->skidValue, c.skid, 1e-3f);
        EXPECT_NEAR(sound->offroadValue, c.offroad, 1e-3f);
    }
}

// The three kinds of sound run one after another on the same car, and each part waits for the
// earlier sounds to be gone, since the tests count all temporary children together.
TEST_F(CarSoundTest, BumpsImpactsAndScratchesPlayOneShots) {
    sound->WheelBumpAudio = Clip(0.1f);
    sound->BodyImpactAudio = Clip(0.1f);
    sound->BodyScratchAudio = Clip(0.1f);
    runtime.Step();
    // A bump halfway up the stress range.
    visuals->m_wheelData[0].suspensionStress = 11000.0f;
    runtime.Step();
    // Back to zero after one frame, so that the stress can't set off a second bump while the clip
    // plays out.
    visuals->m_wheelData[0].suspensionStress = 0.0f;
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_NEAR(OneShots()[0]->volume(), 0.4f, 1e-5f);
    EXPECT_EQ(OneShots()[0]->clip(), sound->WheelBumpAudio);
    runtime.StepSeconds(0.3f);
    EXPECT_TRUE(OneShots().empty()) << "a one-shot's object goes when its clip has played";

    // Published impacts: one at impactMin plays nothing, a stronger one plays.
    for (float speed : {sound->impactMin, 5.0f}) {
        visuals->m_sumImpactCount = 1;
        visuals->m_sumImpactVelocity = {0, 0, speed};
        // Puts the last impact well in the past, so that the visuals treat the collected sum as
        // due for publishing.
        visuals->m_lastImpactTime = -10.0f;
        // Two frames leave room for the visuals to publish the impact and for the sound to pick it
        // up.
        runtime.Step(2);
        EXPECT_EQ(OneShots().size(), speed > sound->impactMin ? 1u : 0u) << speed;
    }
    runtime.StepSeconds(0.5f);

    // Scratches while the body drags fast over hard ground, every chance taken: never closer than the interval.
    sound->scratchRandom = 1.0f;
    std::vector<float> times;
    // A new scratch is noticed as a rise in the number of live sounds, so the previous count is
    // kept even when it falls as a clip ends.
    std::size_t last = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // Written again before every frame so that the drag lasts for the full two seconds of the
        // loop.
        visuals->localDragVelocity = {0, 0, 6};
        runtime.Step();
        const std::size_t now = OneShots().size();
        if (now > last) times.push_back(engine::Time::time());
        last = now;
    }
    // Without a minimum number of scratches the interval check below could pass with nothing to
    // compare.
    ASSERT_GE(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], sound->scratchInterval);
}

// The temporary object has to live for clip length divided by pitch, here 0.2 / 0.5 = 0.4 s. The
// checks at 0.3 s and 0.5 s lie on either side of that.
TEST_F(CarSoundTest, PlayOneTimeLastsAsLongAsTheClipSoundsAtItsPitch) {
    sound->PlayOneTime(nullptr, Vector3::zero, 1.0f);
    EXPECT_TRUE(OneShots().empty()) << "no clip, nothing";
    const auto clip = Clip(0.2f);
    sound->PlayOneTime(clip, {1, 2, 3}, 0.7f, 0.5f);
    ASSERT_EQ(OneShots().size(), 1u);
    AudioSource* shot = OneShots()[0];
    EXPECT_EQ(shot->transform()->position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(shot->volume(), 0.7f);
    EXPECT_FLOAT_EQ(shot->pitch(), 0.5f);
    // At half speed the 0.2 s clip sounds for 0.4 s; its object must not go at 0.2 s.
    runtime.StepSeconds(0.3f);
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_TRUE(OneShots()[0]->isPlaying());
    runtime.StepSeconds(0.2f);
    EXPECT_TRUE(OneShots().empty());
}

}  // namespace
}  // namespace game_test
