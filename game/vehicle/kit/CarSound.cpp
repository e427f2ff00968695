/*
 * Simulates an engine and gearbox from wheel spin and turns that, along with skid, drag and impact
 * values from the visuals, into sound. Each Update derives a gear and target engine speed, smooths
 * the engine speed and feeds the looping layers, then fires one-shots for bumps, impacts and
 * scratches. The loops share two mapping helpers that turn a value into pitch and volume, and the
 * one-shots go through PlayOneTime. The engine loop waits for the WarmUp routine started in Awake,
 * while the other layers do not.
 */
#include "game/vehicle/kit/CarSound.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarVisuals.h"

namespace game {
namespace {

using engine::Mathf;

// Degrees per radian, divided by 6 because one turn a minute is 6 degrees a second; 10 rad/s gives
// about 95.5 rpm.
constexpr float kRadPerSecToRpm = 57.29578f / 6.0f;
constexpr float kNeutralSpin = 1.0f;
constexpr float kLeastEngineRPM = 10.0f;
constexpr int kLeastGearCount = 2;
// Smoothing rates per second, multiplied by the frame time: at 0.02 s the skid value closes 0.8 of
// its gap and the off-road value 0.4.
constexpr float kSkidRate = 40.0f;
constexpr float kOffroadRate = 20.0f;
// A one-shot at a pitch near zero would never end; its object still goes after this many clip lengths.
constexpr float kLeastOneShotPitch = 0.01f;

// Runs the engine source at zero volume and pitch during the wait, then stops it and lets
// UpdateEngine take over. If there is no engine source at the start, playEngineSnd stays false.
engine::Routine WarmUp(engine::Ref<CarSound> sound) {
    if (!sound->EngineAudio) co_return;
    if (!sound->EngineAudio->isPlaying()) {
        sound->EngineAudio->SetVolume(0.0f);
        sound->EngineAudio->SetPitch(0.0f);
        sound->EngineAudio->Play();
    }
    co_await engine::Wait::Seconds(CarSound::kWarmUpSeconds);
    // The component may have been destroyed during the wait, so the reference is tested again
    // before use.
    if (!sound) co_return;
    sound->playEngineSnd = true;
    // Once stopped, the source is started again by the next engine update, by then with its proper
    // pitch and volume.
    if (sound->EngineAudio) sound->EngineAudio->Stop();
}

void StartLooping(engine::AudioSource& source) {
    source.loop = true;
    // Called every frame, so a loop that is already running must not be told to play again.
    if (!source.isPlaying()) source.Play();
}

}  // namespace

void CarSound::Awake() {
    playEngineSnd = false;
    StartRoutine(WarmUp(engine::Ref<CarSound>(this)));
}

void CarSound::OnEnable() {
    m_CarVisuals = GetComponent<CarVisuals>();
    m_CarSettings = GetComponent<CarSettings>();
    // GearFor subtracts 2 from the top gear, so fewer than two gears would make no sense there.
    if (gearCount < kLeastGearCount) gearCount = kLeastGearCount;
    m_engineDamp = engineGearUpSpeed;
}

// Guards the unchecked uses of both references further down Update, and warns once instead of
// every frame.
bool CarSound::Usable() {
    if (m_CarVisuals && m_CarSettings) return true;
    if (!warned_) {
        warned_ = true;
        engine::Log::Warning("CarSound on '" + gameObject()->name +
                             "' needs CarVisuals and CarSettings; it stays silent");
    }
    return false;
}

// Uses CarSettings' axle numbers, 0 front and 1 rear; any other value averages all four wheels.
float CarSound::DrivenWheelSpin() const {
    const CarVisuals& v = *m_CarVisuals;
    switch (m_CarSettings->tractionAxle) {
        case 0: return (v.spinRateFL + v.spinRateFR) / 2.0f;
        case 1: return (v.spinRateRL + v.spinRateRR) / 2.0f;
        default: return (v.spinRateFL + v.spinRateFR + v.spinRateRL + v.spinRateRR) / 4.0f;
    }
}

// First gear lasts until the engine would reach the upshift speed; each later gear covers a band
// of up - down and starts again at the downshift speed. With the default speeds, first gear ends
// at a transmission speed of 4400. At 7000, x is 2600 and the span 2000, so g is 3.3: gear 3, with
// the engine at 3000 + 600 = 3600.
CarSound::GearState CarSound::GearFor(float w) const {
    GearState s;
    const float idle = engineIdleRPM, up = engineGearUpRPM, down = engineGearDownRPM;
    const float T = transmissionRatio * w * kRadPerSecToRpm;
    s.transmissionRPM = T;
    const int top = Mathf::Max(gearCount, kLeastGearCount);
    // Tested before the sign, so a wheel barely turning either way counts as neutral and not as a
    // shift into first or reverse.
    if (Mathf::Abs(w) < kNeutralSpin) {
        s.gear = 0;
        s.engineTarget = idle + Mathf::Abs(T);
    } else if (T < 0.0f) {
        s.gear = -1;
        s.engineTarget = Mathf::Abs(T) + idle;
    } else if (T < up - idle) {
        s.gear = 1;
        s.engineTarget = T + idle;
    } else {
        const float x = T - (up - idle);
        const float span = up - down;
        // Compared as a float first: a quotient beyond int's range (or of a zero span) has no int value.
        const float g = span > 0.0f ? x / span + 2.0f : Mathf::Infinity;
        // Written as a negated comparison so that a NaN also ends up in top gear and never reaches
        // the integer cast.
        if (!(g <= static_cast<float>(top))) {
            s.gear = top;
            // Top gear keeps climbing instead of wrapping. With the defaults and x at 9000, the
            // target is 3000 + 9000 - 2000 * 3 = 6000, and the clamp below holds it at the
            // maximum.
            s.engineTarget = down + x - Mathf::Max(span, 0.0f) * static_cast<float>(top - 2);
        } else {
            s.gear = static_cast<int>(g);
            s.engineTarget = down + std::fmod(x, span);
        }
    }
    s.engineTarget = Mathf::Clamp(s.engineTarget, kLeastEngineRPM, engineMaxRPM);
    return s;
}

void CarSound::Update() {
    if (!Usable()) return;
    UpdateEngine();
    UpdateSurfaceLayers();
    if (WheelBumpAudio) {
        const CarVisuals& v = *m_CarVisuals;
        ProcessWheelBumpAudio(v.suspensionStressFL, v.PivotFL.get());
        ProcessWheelBumpAudio(v.suspensionStressFR, v.PivotFR.get());
        ProcessWheelBumpAudio(v.suspensionStressRL, v.PivotRL.get());
        ProcessWheelBumpAudio(v.suspensionStressRR, v.PivotRR.get());
    }
    UpdateDrag();
    PlayImpact();
    PlayScratch();
}

void CarSound::UpdateEngine() {
    const GearState s = GearFor(DrivenWheelSpin());
    transmissionRPM = s.transmissionRPM;
    currentGear = s.gear;
    if (currentGear != m_lastGear) {
        // The rate picked at a shift stays in use until the next one. By default an upshift lets
        // the engine speed settle at 5 per second and a downshift at 20, so revs jump faster when
        // shifting down.
        m_engineDamp = currentGear > m_lastGear ? engineGearUpSpeed : engineGearDownSpeed;
        m_lastGear = currentGear;
    }
    engineRPM = Mathf::Lerp(engineRPM, s.engineTarget, m_engineDamp * engine::Time::deltaTime());
    if (playEngineSnd && EngineAudio)
        ProcessContinuousAudio(*EngineAudio, engineRPM, engineIdleRPM, engineMaxRPM, engineAudioIdlePitch,
                               engineAudioMaxPitch, engineAudioIdleVolume, engineAudioMaxVolume);
    if (EngineExtraAudio)
        ProcessContinuousAudio(*EngineExtraAudio, engineRPM, engineExtraMinRPM, engineExtraMaxRPM, engineExtraMinPitch,
                               engineExtraMaxPitch, engineExtraMinVolume, engineExtraMaxVolume);
    // The absolute value lets the transmission be heard in reverse too.
    if (TransmissionAudio)
        ProcessContinuousAudio(*TransmissionAudio, Mathf::Abs(transmissionRPM), transmissionMinRPM, transmissionMaxRPM,
                               transmissionMinPitch, transmissionMaxPitch, transmissionMinVolume,
                               transmissionMaxVolume);
    if (VelocityAudio) {
        const auto* body = GetComponent<engine::Rigidbody>();
        const float speed = body ? body->velocity().magnitude() : 0.0f;
        ProcessContinuousAudio(*VelocityAudio, speed, velocityMin, velocityMax, velocityMinPitch, velocityMaxPitch,
                               velocityMinVolume, velocityMaxVolume);
    }
}

void CarSound::UpdateSurfaceLayers() {
    const CarVisuals& v = *m_CarVisuals;
    float skidSum = 0.0f, offroadSum = 0.0f;
    int soft = 0;
    for (float value : {v.skidValueFL, v.skidValueFR, v.skidValueRL, v.skidValueRR}) {
        // The sign tells the surface: zero or more is skid, negative is off-road slip. Values of
        // 0.3, 0.2, -2 and -4 give a skid sum of 0.5 and an off-road value of 6 / 2 = 3, because
        // only the off-road part is averaged.
        if (value >= 0.0f) {
            skidSum += value;
        } else {
            offroadSum -= value;
            ++soft;
        }
    }
    if (soft >= 2) offroadSum /= static_cast<float>(soft);
    const float dt = engine::Time::deltaTime();
    skidValue = Mathf::Lerp(skidValue, skidSum, dt * kSkidRate);
    if (SkidAudio)
        ProcessContinuousAudio(*SkidAudio, skidValue, skidMin, skidMax, skidMinPitch, skidMaxPitch, 0.0f,
                               skidMaxVolume);
    offroadValue = Mathf::Lerp(offroadValue, offroadSum, dt * kOffroadRate);
    if (OffroadAudio)
        ProcessSpeedBasedAudio(*OffroadAudio, offroadValue, offroadSilent, offroadMin, offroadMax, 0.0f,
                               offroadMinPitch, offroadMaxPitch, offroadMinVolume, offroadMaxVolume);
}

void CarSound::UpdateDrag() {
    const float d = m_CarVisuals->localDragVelocity.magnitude();
    const bool soft = m_CarVisuals->localDragSoftSurface;
    const auto drag = [&](engine::AudioSource& source, float value) {
        // The minimum pitch is passed for the silent end as well, so only the volume fades in
        // below dragMin.
        ProcessSpeedBasedAudio(source, value, dragSilent, dragMin, dragMax, dragMinPitch, dragMinPitch, dragMaxPitch,
                               dragMinVolume, dragMaxVolume);
    };
    // The layer that does not match the surface gets 0, which is under the default dragSilent and
    // stops it. Without an off-road source, this one plays on both surfaces.
    if (BodyDragAudio) drag(*BodyDragAudio, soft && BodyDragOffroadAudio ? 0.0f : d);
    if (BodyDragOffroadAudio) drag(*BodyDragOffroadAudio, soft ? d : 0.0f);
}

void CarSound::PlayImpact() {
    const CarVisuals& v = *m_CarVisuals;
    const float s = v.localImpactVelocity.magnitude();
    if ((!BodyImpactAudio && !BodyImpactOffroadAudio) || s <= impactMin) return;
    const float t = Mathf::InverseLerp(impactMin, impactMax, s);
    // Soft ground falls back to the ordinary clip when it has none of its own. Hard ground has no
    // fallback, and PlayOneTime ignores an empty clip.
    const auto& clip = v.localImpactSoftSurface && BodyImpactOffroadAudio ? BodyImpactOffroadAudio : BodyImpactAudio;
    const float volume = Mathf::Lerp(impactMinVolume, impactMaxVolume, t) +
                         engine::Random::Range(-impactRandomVolume, impactRandomVolume);
    const float pitch =
        Mathf::Lerp(impactMinPitch, impactMaxPitch, t) + engine::Random::Range(-impactRandomPitch, impactRandomPitch);
    // The visuals give the impact point relative to the car, so it is converted to world space
    // first.
    PlayOneTime(clip, transform()->TransformPoint(v.localImpactPosition), volume, pitch);
}

void CarSound::PlayScratch() {
    const CarVisuals& v = *m_CarVisuals;
    if (!BodyScratchAudio || v.localDragVelocity.magnitude() <= scratchMin || v.localDragSoftSurface) return;
    // Drawn once a frame, so the chance depends on the frame rate: at 50 frames a second and the
    // default 0.02, about one draw a second passes.
    if (engine::Random::value() >= scratchRandom) return;
    const float now = engine::Time::time();
    if (now - m_lastScratchTime <= scratchInterval) return;
    PlayOneTime(BodyScratchAudio, transform()->TransformPoint(v.localDragPosition),
                engine::Random::Range(scratchMinVolume, scratchMaxVolume),
                engine::Random::Range(scratchMinPitch, scratchMaxPitch));
    // Set only when a scratch plays, so failed draws do not extend the pause.
    m_lastScratchTime = now;
}

void CarSound::ProcessWheelBumpAudio(float suspensionStress, const engine::Transform* point) {
    const float t = Mathf::InverseLerp(bumpMinForce, bumpMaxForce, suspensionStress);
    // Stress at or below bumpMinForce makes no sound; with the defaults, 11000 gives t = 0.5 and
    // volume 0.4.
    if (t <= 0.0f || !point) return;
    PlayOneTime(WheelBumpAudio, point->position(), Mathf::Lerp(bumpMinVolume, bumpMaxVolume, t), 1.0f);
}

// Maps the value's place between min and max onto pitch and volume. With the default engine
// settings, 3300 rpm is halfway, giving pitch 2.05 and volume 0.475. The loop runs whatever the
// value, so a layer goes quiet only through its minimum volume.
void CarSound::ProcessContinuousAudio(engine::AudioSource& source, float value, float min, float max, float minPitch,
                                      float maxPitch, float minVolume, float maxVolume) {
    const float t = Mathf::InverseLerp(min, max, value);
    source.SetPitch(Mathf::Lerp(minPitch, maxPitch, t));
    source.SetVolume(Mathf::Lerp(minVolume, maxVolume, t));
    StartLooping(source);
}

// Works in three zones: stopped below silent, fading in from zero volume up to min, then the
// normal range up to max. Both upper zones meet at minPitch and minVolume, so there is no jump at
// min. By default an off-road value of 0.51 is halfway through the fade: pitch 0.15 and volume
// 0.15.
void CarSound::ProcessSpeedBasedAudio(engine::AudioSource& source, float value, float silent, float min, float max,
                                      float silentPitch, float minPitch, float maxPitch, float minVolume,
                                      float maxVolume) {
    if (value < silent) {
        if (source.isPlaying()) source.Stop();
        return;
    }
    if (value < min) {
        const float t = Mathf::InverseLerp(silent, min, value);
        source.SetPitch(Mathf::Lerp(silentPitch, minPitch, t));
        source.SetVolume(Mathf::Lerp(0.0f, minVolume, t));
    } else {
        const float t = Mathf::InverseLerp(min, max, value);
        source.SetPitch(Mathf::Lerp(minPitch, maxPitch, t));
        source.SetVolume(Mathf::Lerp(minVolume, maxVolume, t));
    }
    StartLooping(source);
}

void CarSound::PlayOneTime(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position,
                           float volume, float pitch) {
    if (!clip) return;
    engine::GameObject* shot = engine::GameObject::Create(kOneShotName);
    // As a child of the car, the sound moves along with it while it plays.
    shot->transform()->SetParent(transform());
    shot->transform()->SetPosition(position);
    auto* source = shot->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
    // A slower pitch plays the clip for longer; the object lives until the clip has really ended.
    const float rate = Mathf::Max(Mathf::Abs(source->pitch()), kLeastOneShotPitch);
    // A one-second clip at pitch 0.5 lives for 2 seconds; at pitch 0 the floor makes it 100.
    engine::Object::Destroy(shot, clip->length() / rate);
}

}  // namespace game
