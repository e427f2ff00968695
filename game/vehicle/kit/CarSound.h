/*
 * Holds the tuning and running state of a car's sound, with a pure gear calculation kept apart
 * from the playback. Most layers pair a source or clip with the input range it reacts to and the
 * pitch and volume at each end of that range. An empty source or clip simply leaves its layer out.
 * The simulated speeds and smoothed values persist between frames, so each Update continues from
 * the last.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class CarSettings;
class CarVisuals;

// A kit car's sound: an engine speed and gear simulated from the driven wheels' spin drive looping layers
// (engine, extra engine, transmission, wind, skid, off-road, body drag); bumps, impacts and scratches play
// one-shots. The engine layer stays silent for the first 2 seconds.
class CarSound : public engine::Behaviour {
public:
    static constexpr const char* kOneShotName = "One shot audio";
    static constexpr float kWarmUpSeconds = 2.0f;

    engine::Ref<engine::AudioSource> EngineAudio;
    float engineIdleRPM = 600.0f;
    // Must stay below engineGearUpRPM, since the difference is the width of each gear after first.
    // With no difference, GearFor goes straight from first to top gear.
    float engineGearDownRPM = 3000.0f;
    float engineGearUpRPM = 5000.0f;
    float engineMaxRPM = 6000.0f;
    // Forward gears only; reverse and neutral are extra. OnEnable raises it to at least 2.
    int gearCount = 5;
    // Engine-side turns per wheel turn: wheels at 10 rad/s give about 1299 rpm on the
    // transmission.
    float transmissionRatio = 13.6f;
    // Smoothing rates per second, not durations: a larger number makes the engine speed follow its
    // target faster.
    float engineGearUpSpeed = 5.0f;
    float engineGearDownSpeed = 20.0f;
    float engineAudioIdlePitch = 0.6f, engineAudioMaxPitch = 3.5f;
    float engineAudioIdleVolume = 0.4f, engineAudioMaxVolume = 0.55f;
    engine::Ref<engine::AudioSource> EngineExtraAudio;
    float engineExtraMinRPM = 4000.0f, engineExtraMaxRPM = 5600.0f;
    float engineExtraMinPitch = 0.8f, engineExtraMaxPitch = 1.5f;
    float engineExtraMinVolume = 0.1f, engineExtraMaxVolume = 1.0f;
    engine::Ref<engine::AudioSource> TransmissionAudio;
    float transmissionMinRPM = 4000.0f, transmissionMaxRPM = 12000.0f;
    float transmissionMinPitch = 0.5f, transmissionMaxPitch = 1.6f;
    float transmissionMinVolume = 0.1f, transmissionMaxVolume = 0.8f;
    engine::Ref<engine::AudioSource> VelocityAudio;
    float velocityMin = 3.0f, velocityMax = 30.0f;
    float velocityMinPitch = 0.5f, velocityMaxPitch = 1.0f;
    float velocityMinVolume = 0.0f, velocityMaxVolume = 0.4f;
    engine::Ref<engine::AudioSource> SkidAudio;
    float skidMin = 0.2f, skidMax = 1.0f;
    float skidMaxVolume = 1.0f;
    // The maximum is the lower one, so the skid drops from 1.0 to 0.9 in pitch as it grows
    // stronger.
    float skidMinPitch = 1.0f, skidMaxPitch = 0.9f;
    engine::Ref<engine::AudioSource> OffroadAudio;
    // Below offroadSilent the loop stops, up to offroadMin it fades in, and from there to
    // offroadMax it follows the normal range.
    float offroadSilent = 0.02f, offroadMin = 1.0f, offroadMax = 10.0f;
    float offroadMinPitch = 0.3f, offroadMaxPitch = 1.5f;
    float offroadMinVolume = 0.3f, offroadMaxVolume = 0.8f;
    std::shared_ptr<engine::AudioClip> WheelBumpAudio;
    // Compared with each wheel's suspension stress separately, so one frame can start up to four
    // bump sounds.
    float bumpMinForce = 4000.0f, bumpMaxForce = 18000.0f;
    float bumpMinVolume = 0.2f, bumpMaxVolume = 0.6f;
    engine::Ref<engine::AudioSource> BodyDragAudio;
    engine::Ref<engine::AudioSource> BodyDragOffroadAudio;
    float dragSilent = 0.01f, dragMin = 2.0f, dragMax = 20.0f;
    float dragMinPitch = 0.9f, dragMaxPitch = 1.0f;
    float dragMinVolume = 0.9f, dragMaxVolume = 1.0f;
    std::shared_ptr<engine::AudioClip> BodyImpactAudio;
    std::shared_ptr<engine::AudioClip> BodyImpactOffroadAudio;
    float impactMin = 0.1f, impactMax = 10.0f;
    float impactMinPitch = 0.3f, impactMaxPitch = 0.6f;
    // Spread added in both directions after the speed has set the base pitch; impactRandomVolume
    // does the same for volume.
    float impactRandomPitch = 0.1f;
    float impactMinVolume = 0.8f, impactMaxVolume = 1.0f;
    float impactRandomVolume = 0.1f;
    std::shared_ptr<engine::AudioClip> BodyScratchAudio;
    float scratchMin = 2.0f;
    // Chance per frame, from 0 to 1, that a hard-surface drag faster than scratchMin scratches;
    // scratchInterval then sets the least pause in seconds.
    float scratchRandom = 0.02f;
    float scratchInterval = 0.2f;
    float scratchMinPitch = 0.7f, scratchMaxPitch = 1.1f;
    float scratchMinVolume = 0.9f, scratchMaxVolume = 1.0f;
    float m_lastScratchTime = 0.0f;
    // -1 is reverse, 0 neutral, and 1 upwards the forward gears.
    int currentGear = 0;
    float transmissionRPM = 0.0f;
    // Smoothed speed that drives the engine layers. It starts at 0 and climbs towards idle even
    // while the engine layer is still held back.
    float engineRPM = 0.0f;
    float skidValue = 0.0f;
    float offroadValue = 0.0f;
    // Looked up on each enable. If either is missing, Update does nothing at all.
    engine::Ref<CarVisuals> m_CarVisuals;
    engine::Ref<CarSettings> m_CarSettings;
    int m_lastGear = 0;
    // The smoothing rate now in use, one of the two gear speeds above.
    float m_engineDamp = 0.0f;
    std::shared_ptr<engine::AudioClip> CrashSound;
    // Holds back only the main engine layer; the extra engine layer can be heard before it is set.
    bool playEngineSnd = false;

    // Plays a clip once from a new object at the position, destroyed after the clip's length.
    void PlayOneTime(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position, float volume,
                     float pitch);
    void PlayOneTime(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position, float volume) {
        PlayOneTime(clip, position, volume, 1.0f);
    }
    void ProcessContinuousAudio(engine::AudioSource& source, float value, float min, float max, float minPitch,
                                float maxPitch, float minVolume, float maxVolume);
    void ProcessSpeedBasedAudio(engine::AudioSource& source, float value, float silent, float min, float max,
                                float silentPitch, float minPitch, float maxPitch, float minVolume, float maxVolume);
    void ProcessWheelBumpAudio(float suspensionStress, const engine::Transform* point);

    // The gear and the target engine speed (before smoothing) for a driven-wheel spin, radians per second.
    struct GearState {
        int gear = 0;
        float transmissionRPM = 0.0f;
        float engineTarget = 0.0f;
    };
    // Changes no state, so it can be called for any spin without disturbing the running sound. The
    // result depends only on the spin and the tuning fields.
    GearState GearFor(float wheelSpin) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float DrivenWheelSpin() const;
    void UpdateEngine();
    void UpdateSurfaceLayers();
    void UpdateDrag();
    void PlayImpact();
    void PlayScratch();
    bool Usable();

    bool warned_ = false;
};

}  // namespace game
