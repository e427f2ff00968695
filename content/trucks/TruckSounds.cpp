/*
 * Synthesises three short sounds from noise, a sweep and a chord, shapes each with an envelope and
 * wraps it in a named clip. The public functions keep their clips in function statics, so
 * synthesis runs on the first call and later callers share the result.
 */
#include "content/trucks/TruckSounds.h"

#include <vector>

#include "engine/audio/Synth.h"

namespace content::truck_audio {
namespace {

using engine::Synth;
using engine::Waveform;
using Samples = std::vector<float>;

// One rate serves generators, envelopes and clips; a clip labelled with another rate would play at
// the wrong pitch and length.
constexpr int kRate = 22050;

std::shared_ptr<engine::AudioClip> MakeGearShift() {
    Samples clunk = Synth::Mix(Synth::Noise(0.12f, 0.35f, 7, kRate),
                               Synth::Sweep(180.0f, 90.0f, 0.12f, Waveform::Square, 0.3f, kRate));
    Synth::Envelope(clunk, 0.005f, 0.04f, 0.4f, 0.06f, kRate);
    return Synth::ToClip("gear_shift", std::move(clunk), kRate);
}

std::shared_ptr<engine::AudioClip> MakeHorn() {
    // Two reeds a minor third apart, as truck horns are tuned.
    Samples horn = Synth::Chord({311.1f, 370.0f}, 0.9f, Waveform::Saw, 0.5f, kRate);
    Synth::Envelope(horn, 0.02f, 0.05f, 0.9f, 0.1f, kRate);
    return Synth::ToClip("truck_horn", std::move(horn), kRate);
}

std::shared_ptr<engine::AudioClip> MakeAirBrake() {
    Samples hiss = Synth::Noise(0.7f, 0.4f, 11, kRate);
    Synth::Envelope(hiss, 0.01f, 0.1f, 0.6f, 0.45f, kRate);
    return Synth::ToClip("air_brake", std::move(hiss), kRate);
}

}  // namespace

std::shared_ptr<engine::AudioClip> GearShift() {
    // C++ runs this initialiser once, even if several threads make the first call together.
    static const std::shared_ptr<engine::AudioClip> clip = MakeGearShift();
    return clip;
}

std::shared_ptr<engine::AudioClip> Horn() {
    static const std::shared_ptr<engine::AudioClip> clip = MakeHorn();
    return clip;
}

std::shared_ptr<engine::AudioClip> AirBrake() {
    static const std::shared_ptr<engine::AudioClip> clip = MakeAirBrake();
    return clip;
}

}  // namespace content::truck_audio
