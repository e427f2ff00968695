#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/vehicle/truck/OffroadCarController.h"

namespace game {

// The truck's engine sound: the loop plays on AudioManager's engine source, pitched each frame from the
// controller's rpm (driving forward) or speed (standing or reversing). Silent in the garage.
class TruckAudio : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> EngineSound;
    engine::Ref<engine::AudioSource> gearSource;
    std::shared_ptr<engine::AudioClip> gearShiftClip;
    float gearVolume = 1;
    float pitchMultiplier = 1;
    float PitchMin = 1;
    float PitchMax = 6;
    float crashVelocity = 10;
    std::string garageSceneName = "Garage";
    engine::Ref<engine::AudioSource> crashSound;

    void StartAudio();
    void StopAudio();
    void ChangeGear();
    // to × value + (1 − value) × from, unclamped.
    static float ULerp(float from, float to, float value) { return to * value + (1.0f - value) * from; }

    float currentPitch() const { return pitch; }

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float kForwardPitchGlide = 0.1f;

    bool InGarage() const;

    float pitch = 0;
    engine::Ref<OffroadCarController> m_TruckController;
};

}  // namespace game
