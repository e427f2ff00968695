/*
 * Start adds a separate source for gear shifts and starts the shared engine loop, then Update sets
 * that loop's pitch from the controller's state. In a garage scene the loop is stopped again and
 * the component disabled, which also ends the pitch updates.
 */
#include "game/vehicle/truck/TruckAudio.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "game/menus/audio/AudioManager.h"

namespace game {

void TruckAudio::Start() {
    m_TruckController = GetComponent<OffroadCarController>();
    engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    source->SetSpatialBlend(0.0f);
    source->SetVolume(gearVolume);
    gearSource = source;
    StartAudio();
    if (InGarage()) {
        StopAudio();
        SetEnabled(false);
    }
}

// Matches any scene name containing "Garage", case-sensitively, or exactly garageSceneName.
bool TruckAudio::InGarage() const {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    return scene.find("Garage") != std::string::npos || scene == garageSceneName;
}

void TruckAudio::StartAudio() { AudioManager::Instance()->PlayEngineSound(EngineSound); }

void TruckAudio::StopAudio() { AudioManager::Instance()->StopEngineSound(); }

void TruckAudio::ChangeGear() {
    if (!gearSource) return;
    gearSource->SetClip(gearShiftClip);
    gearSource->Play();
}

void TruckAudio::Update() {
    if (!m_TruckController) return;
    if (m_TruckController->isMovingForward) {
        // Closes a tenth of the remaining gap each frame: from 0 towards 1 it goes 0.1, then 0.19.
        pitch = engine::Mathf::Lerp(pitch, m_TruckController->CalculatePitch(), kForwardPitchGlide);
    } else {
        // With the default range 1 to 6, a velocity of 0.5 gives 3.5, and values above 1 go past
        // PitchMax.
        pitch = ULerp(PitchMin, PitchMax, m_TruckController->GetVelocity());
    }
    if (engine::AudioSource* engineSource = AudioManager::Instance()->engineSource.get())
        engineSource->SetPitch(pitch * pitchMultiplier);
}

}  // namespace game
