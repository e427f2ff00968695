/*
 * Turns the chosen driving aids, driven axle and stabilizer mode into controller values each
 * frame. Update first limits the switches to what the car has and brings the axle and mode back
 * into range, and only then writes to the controller found in Start. The text getters describe the
 * current choice, and the long stabilizer text in AUTO is worked back from the anti-roll level
 * that Update wrote.
 */
#include "game/vehicle/kit/CarSettings.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarExternalInput.h"

namespace game {
namespace {

enum Axle { kFront = 0, kRear = 1, kAllFour = 2, kAxleCount = 3 };
// The order matters, because Update wraps the mode at both ends: -1 becomes kNone and 5 becomes
// kAuto.
enum Stabilizer { kAuto = 0, kOffroad = 1, kComfort = 2, kSport = 3, kNone = 4, kStabilizerCount = 5 };
enum TractionModes { kFixedAxle = 0, kMainOrAllFour = 1, kAnyAxle = 2 };

// Car speeds, m/s, at which AUTO moves up to the comfort and the sport level.
constexpr float kComfortSpeed = 3.25f;
constexpr float kSportSpeed = 19.5f;
constexpr float kAllFourForceFactor = 1.0f;
constexpr float kOneAxleForceFactor = 2.0f;

}  // namespace

// Runs at start, so levels set on the component before then are overwritten.
void CarSettings::InitC() {
    STAB_OFFROAD = 0.25f;
    STAB_COMFORT = 0.8f;
    STAB_SPORT = 1.0f;
}

void CarSettings::Start() {
    InitC();
    m_Car = GetComponent<CarControl>();
    m_ExternalInput = GetComponent<CarExternalInput>();
    // externalInput is applied here once; changing it afterwards does not switch the input
    // component.
    if (m_ExternalInput) m_ExternalInput->SetEnabled(externalInput);
}

std::string CarSettings::getTractionAxleStr() const {
    switch (tractionAxle) {
        case kFront: return "front";
        case kRear: return "rear";
        case kAllFour: return "4x4";
        default: return "?";
    }
}

std::string CarSettings::getStabilizerModeShortStr() const {
    if (stabilizerFactor == 0.0f) return "none";
    switch (stabilizerMode) {
        case kAuto: return "AUTO";
        case kOffroad: return "offroad";
        case kComfort: return "comfort";
        case kSport: return "sport";
        default: return "none";
    }
}

std::string CarSettings::getStabilizerModeStr() const {
    // Besides naming the state, this keeps the AUTO case below from dividing by zero.
    if (stabilizerFactor == 0.0f) return "none";
    switch (stabilizerMode) {
        case kOffroad: return "Offroad";
        case kComfort: return "Comfort";
        case kSport: return "Sport";
        case kAuto: {
            // Update stores level times factor, so dividing gives the level back. With a factor of
            // 0.5 at the comfort level, 0.4 / 0.5 is 0.8, which is not below STAB_COMFORT and
            // reads "Comfort".
            const float r = m_Car ? m_Car->antiRollLevel / stabilizerFactor : 0.0f;
            if (r < STAB_OFFROAD) return "none";
            if (r < STAB_COMFORT) return "Offroad";
            if (r < STAB_SPORT) return "Comfort";
            return "Sport";
        }
        default: return "none";
    }
}

// Brings tractionAxle back to a choice the car allows, so other code can change axle by simply
// adding or subtracting one.
void CarSettings::UpdateTractionAxle() {
    if (hasTractionModes < kFixedAxle || hasTractionModes > kAnyAxle) hasTractionModes = kFixedAxle;
    switch (hasTractionModes) {
        case kFixedAxle:
            mainTractionAxle = engine::Mathf::Clamp(mainTractionAxle, kFront, kAllFour);
            tractionAxle = mainTractionAxle;
            break;
        case kMainOrAllFour:
            // With a rear main axle, 1 stays 1, 2 stays all four, and 3 returns to 1. Any other
            // value below 3 that is not the main axle becomes all four.
            if (tractionAxle >= kAxleCount)
                tractionAxle = mainTractionAxle;
            else if (tractionAxle != mainTractionAxle)
                tractionAxle = kAllFour;
            break;
        default:
            // Wraps around at both ends: 3 becomes front and -1 becomes all four.
            if (tractionAxle >= kAxleCount)
                tractionAxle = kFront;
            else if (tractionAxle < kFront)
                tractionAxle = kAllFour;
            break;
    }
}

float CarSettings::StabilizerLevel() const {
    switch (stabilizerMode) {
        case kAuto: {
            const engine::Rigidbody* body = m_Car ? m_Car->GetComponent<engine::Rigidbody>() : nullptr;
            // Without a body the speed is 0, which selects the off-road level; 10 m/s selects
            // comfort.
            const float speed = body ? body->velocity().magnitude() : 0.0f;
            if (speed < kComfortSpeed) return STAB_OFFROAD;
            return speed < kSportSpeed ? STAB_COMFORT : STAB_SPORT;
        }
        case kOffroad: return STAB_OFFROAD;
        case kComfort: return STAB_COMFORT;
        case kSport: return STAB_SPORT;
        default: return 0.0f;
    }
}

void CarSettings::Update() {
    // In service mode nothing is written, so the controller keeps whatever values it has.
    if (serviceMode || !m_Car) return;
    // The result goes back into the public switch, so an aid the car lacks is turned off again on
    // the next frame.
    tc = tc && hasTC;
    abs = abs && hasABS;
    esp = esp && hasESP;
    UpdateTractionAxle();

    CarControl& car = *m_Car;
    // A bypass holds the aid off without changing the driver's switch, so the aid returns when the
    // bypass ends.
    car.autoMotorMax = tc && !bypassTC;
    car.autoBrakeMax = abs && !bypassABS;
    car.autoSteerLevel = esp ? espLevel : 0.0f;
    switch (tractionAxle) {
        case kAllFour:
            // The balance is the rear axle's share: 0 is front only, 1 is rear only.
            car.motorBalance = 0.5f;
            car.motorForceFactor = kAllFourForceFactor;
            break;
        case kRear:
            car.motorBalance = 1.0f;
            car.motorForceFactor = kOneAxleForceFactor;
            break;
        case kFront:
            car.motorBalance = 0.0f;
            car.motorForceFactor = kOneAxleForceFactor;
            break;
        default: break;
    }

    if (!hasVariableStabilizer) stabilizerMode = mainStabilizerMode;
    if (stabilizerMode < kAuto) stabilizerMode = kNone;
    if (stabilizerMode >= kStabilizerCount) stabilizerMode = kAuto;
    car.antiRollLevel = StabilizerLevel() * stabilizerFactor;
}

}  // namespace game
