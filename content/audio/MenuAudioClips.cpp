/*
 * Synthesises short sounds as buffers of float samples and wraps each one in an audio clip. The
 * public functions build a buffer from tones, a sweep or a chord, shape it with an envelope or pad
 * it with silence, and pass it to Clip. All steps share one sample rate, and nothing is cached, so
 * each call synthesises its sound afresh.
 */
#include "content/audio/MenuAudioClips.h"

#include <array>
#include <vector>

#include "engine/audio/Synth.h"

namespace content::menu_audio {

namespace {

using engine::Synth;
using engine::Waveform;
using Samples = std::vector<float>;

constexpr int kRate = 22050;

// The last envelope time is 40% of the note, so it scales with the length: 0.1 s for a 0.25 s
// beat, 0.4 s for a one-second bass note.
Samples Note(float frequency, float seconds, Waveform wave, float amplitude) {
    Samples note = Synth::Tone(frequency, seconds, wave, amplitude, kRate);
    Synth::Envelope(note, 0.01f, 0.08f, 0.6f, seconds * 0.4f, kRate);
    return note;
}

std::shared_ptr<engine::AudioClip> Clip(const char* name, Samples samples) {
    return Synth::ToClip(name, std::move(samples), kRate);
}

}  // namespace

std::shared_ptr<engine::AudioClip> MenuTune() {
    // A pentatonic phrase over a two-note bass; every note fades out, so the loop never clicks.
    constexpr float kBeat = 0.25f;
    constexpr std::array<float, 16> kMelody = {392.0f, 440.0f, 523.3f, 587.3f, 523.3f, 440.0f, 392.0f, 329.6f,
                                               392.0f, 440.0f, 523.3f, 659.3f, 587.3f, 523.3f, 440.0f, 392.0f};
    constexpr std::array<float, 4> kBass = {98.0f, 110.0f, 130.8f, 98.0f};
    Samples melody;
    for (float f : kMelody) melody = Synth::Concat(melody, Note(f, kBeat, Waveform::Triangle, 0.45f));
    Samples bass;
    // Each bass note lasts four beats, so 4 x 1 s equals the melody's 16 x 0.25 s. Changing the
    // size of one table alone would make the two layers end at different times.
    for (float f : kBass) bass = Synth::Concat(bass, Note(f, kBeat * 4, Waveform::Sine, 0.35f));
    return Clip("menu_tune", Synth::Mix(melody, bass));
}

std::shared_ptr<engine::AudioClip> EngineHum() {
    constexpr float kSeconds = 1.0f;
    // Three layers an octave apart, at 27.5, 55 and 110 Hz. No envelope is applied, because a fade
    // would be heard as a pulse on each pass of the loop.
    Samples hum = Synth::Tone(55.0f, kSeconds, Waveform::Saw, 0.35f, kRate, true);
    hum = Synth::Mix(hum, Synth::Tone(110.0f, kSeconds, Waveform::Sine, 0.3f, kRate, true));
    hum = Synth::Mix(hum, Synth::Tone(27.5f, kSeconds, Waveform::Square, 0.15f, kRate, true));
    return Clip("engine_hum", std::move(hum));
}

std::shared_ptr<engine::AudioClip> CoinLoop() {
    Samples blip = Note(1568.0f, 0.06f, Waveform::Square, 0.25f);
    // 0.06 s of sound and 0.04 s of silence give ten blips a second.
    return Clip("coin_loop", Synth::Concat(blip, Synth::Silence(0.04f, kRate)));
}

std::shared_ptr<engine::AudioClip> CoinCollect() {
    Samples chime =
        Synth::Concat(Note(987.8f, 0.08f, Waveform::Sine, 0.7f), Note(1318.5f, 0.25f, Waveform::Sine, 0.7f));
    return Clip("coin_collect", std::move(chime));
}

std::shared_ptr<engine::AudioClip> FuelCollect() {
    Samples glug = Synth::Sweep(300.0f, 900.0f, 0.3f, Waveform::Triangle, 0.6f, kRate);
    Synth::Envelope(glug, 0.01f, 0.05f, 0.8f, 0.12f, kRate);
    return Clip("fuel_collect", std::move(glug));
}

std::shared_ptr<engine::AudioClip> ClockTick() {
    Samples tick = Synth::Tone(1500.0f, 0.03f, Waveform::Square, 0.5f, kRate);
    Synth::Envelope(tick, 0.001f, 0.02f, 0.0f, 0.0f, kRate);
    // The silence fills the 0.03 s tick up to 0.5 s, so the two lengths must change together.
    return Clip("clock_tick", Synth::Concat(tick, Synth::Silence(0.47f, kRate)));
}

std::shared_ptr<engine::AudioClip> BuyChime() {
    Samples chord = Synth::Chord({523.3f, 659.3f, 784.0f}, 0.5f, Waveform::Triangle, 0.7f, kRate);
    Synth::Envelope(chord, 0.01f, 0.1f, 0.7f, 0.3f, kRate);
    return Clip("buy_chime", std::move(chord));
}

}  // namespace content::menu_audio
