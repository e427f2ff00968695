/*
 * Synthesizes the vehicle kit's sounds instead of loading them from files. Each sound has a Make
 * function that layers tones, sweeps and noise, shapes the one-shot ones with an envelope and
 * wraps the samples in a clip. The public functions keep that clip in a static, so it is made on
 * the first call and shared by every later caller, and changing it through one pointer would
 * change it for all.
 */
#include "content/kit/KitSounds.h"

#include <vector>

#include "engine/audio/Synth.h"

namespace content::kit_audio {
namespace {

using engine::Synth;
using engine::Waveform;
using Samples = std::vector<float>;
using Clip = std::shared_ptr<engine::AudioClip>;

// Samples per second. Generation, envelopes and clips all have to use the same rate, or pitch and
// length would shift.
constexpr int kRate = 22050;
// Loops are whole seconds of whole periods, so they repeat without a click.
constexpr float kLoopSeconds = 1.0f;

// Give it a whole number of hertz: in one second 35 Hz ends after exactly 35 periods and joins its
// own start, whereas 35.5 Hz would break off half a period in.
Samples Loop(float frequency, Waveform wave, float amplitude) {
    return Synth::Tone(frequency, kLoopSeconds, wave, amplitude, kRate, true);
}

// The length defaults to that of a loop, so one-shot sounds have to pass their own. Each caller
// uses a different seed, so the noise layers are not copies of one another.
Samples Hiss(float amplitude, std::uint32_t seed, float seconds = kLoopSeconds) {
    return Synth::Noise(seconds, amplitude, seed, kRate);
}

// Takes the samples by value because the envelope works on them in place; the caller's own stay as
// they were. Attack, decay and release are in seconds, while sustain is a level. The three times
// should fit within the sound: the crash uses 0.002 + 0.2 + 0.8 of its 1.2 s, which leaves about
// 0.2 s at the sustain level.
Samples Shaped(Samples samples, float attack, float decay, float sustain, float release) {
    Synth::Envelope(samples, attack, decay, sustain, release, kRate);
    return samples;
}

// Engine speed is the clip's pitch: at 1 the firing tone of about 2000 rpm, with its harmonics.
Clip MakeEngine() {
    return Synth::ToClip("kit_engine",
                         Synth::Mix(Synth::Mix(Loop(50.0f, Waveform::Saw, 0.45f), Loop(100.0f, Waveform::Square, 0.2f)),
                                    Loop(150.0f, Waveform::Sine, 0.15f)),
                         kRate);
}

// 200 Hz is four times the engine loop's 50 Hz, so at equal pitch this layer carries on its row of
// harmonics.
Clip MakeEngineExtra() {
    return Synth::ToClip("kit_engine_extra", Synth::Mix(Loop(200.0f, Waveform::Saw, 0.3f), Hiss(0.05f, 3)), kRate);
}

Clip MakeTransmission() { return Synth::ToClip("kit_transmission", Loop(700.0f, Waveform::Triangle, 0.25f), kRate); }

Clip MakeWind() { return Synth::ToClip("kit_wind", Hiss(0.3f, 5), kRate); }

Clip MakeSkid() {
    return Synth::ToClip("kit_skid", Synth::Mix(Loop(640.0f, Waveform::Triangle, 0.35f), Hiss(0.15f, 7)), kRate);
}

Clip MakeOffroad() {
    return Synth::ToClip("kit_offroad", Synth::Mix(Hiss(0.35f, 9), Loop(35.0f, Waveform::Square, 0.15f)), kRate);
}

Clip MakeBodyDrag() {
    return Synth::ToClip("kit_body_drag", Synth::Mix(Hiss(0.35f, 13), Loop(310.0f, Waveform::Saw, 0.12f)), kRate);
}

Clip MakeBodyDragOffroad() {
    return Synth::ToClip("kit_body_drag_offroad", Synth::Mix(Hiss(0.25f, 17), Loop(60.0f, Waveform::Square, 0.15f)),
                         kRate);
}

Clip MakeWheelBump() {
    return Synth::ToClip(
        "kit_wheel_bump",
        Shaped(Synth::Sweep(120.0f, 40.0f, 0.18f, Waveform::Sine, 0.8f, kRate), 0.003f, 0.05f, 0.5f, 0.1f), kRate);
}

// The noise is given the thud's 0.35 s so that both layers end together; the other impacts, the
// scratch and the crash pair their lengths the same way.
Clip MakeBodyImpact() {
    const Samples thud = Synth::Sweep(90.0f, 30.0f, 0.35f, Waveform::Square, 0.5f, kRate);
    return Synth::ToClip("kit_body_impact", Shaped(Synth::Mix(thud, Hiss(0.45f, 19, 0.35f)), 0.002f, 0.06f, 0.4f, 0.2f),
                         kRate);
}

Clip MakeBodyImpactOffroad() {
    const Samples thud = Synth::Sweep(60.0f, 25.0f, 0.3f, Waveform::Sine, 0.7f, kRate);
    return Synth::ToClip("kit_body_impact_offroad",
                         Shaped(Synth::Mix(thud, Hiss(0.2f, 23, 0.3f)), 0.004f, 0.08f, 0.3f, 0.18f), kRate);
}

Clip MakeBodyScratch() {
    const Samples squeal = Synth::Sweep(2100.0f, 1500.0f, 0.4f, Waveform::Saw, 0.2f, kRate);
    return Synth::ToClip("kit_body_scratch", Shaped(Synth::Mix(squeal, Hiss(0.3f, 29, 0.4f)), 0.01f, 0.1f, 0.7f, 0.2f),
                         kRate);
}

Clip MakeCrash() {
    const Samples boom = Synth::Sweep(110.0f, 28.0f, 1.2f, Waveform::Square, 0.5f, kRate);
    return Synth::ToClip("kit_crash", Shaped(Synth::Mix(boom, Hiss(0.5f, 31, 1.2f)), 0.002f, 0.2f, 0.5f, 0.8f), kRate);
}

}  // namespace

// A local static is initialised once, even if several threads make the first call together, and
// its reference keeps the clip alive until the program ends. The functions below work the same
// way.
Clip Engine() {
    static const Clip clip = MakeEngine();
    return clip;
}

Clip EngineExtra() {
    static const Clip clip = MakeEngineExtra();
    return clip;
}

Clip Transmission() {
    static const Clip clip = MakeTransmission();
    return clip;
}

Clip Wind() {
    static const Clip clip = MakeWind();
    return clip;
}

Clip Skid() {
    static const Clip clip = MakeSkid();
    return clip;
}

Clip Offroad() {
    static const Clip clip = MakeOffroad();
    return clip;
}

Clip BodyDrag() {
    static const Clip clip = MakeBodyDrag();
    return clip;
}

Clip BodyDragOffroad() {
    static const Clip clip = MakeBodyDragOffroad();
    return clip;
}

Clip WheelBump() {
    static const Clip clip = MakeWheelBump();
    return clip;
}

Clip BodyImpact() {
    static const Clip clip = MakeBodyImpact();
    return clip;
}

Clip BodyImpactOffroad() {
    static const Clip clip = MakeBodyImpactOffroad();
    return clip;
}

Clip BodyScratch() {
    static const Clip clip = MakeBodyScratch();
    return clip;
}

Clip Crash() {
    static const Clip clip = MakeCrash();
    return clip;
}

}  // namespace content::kit_audio
