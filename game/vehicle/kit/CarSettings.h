#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CarControl;
class CarExternalInput;

// Which driving aids a car has and which are on; every frame it writes the resulting tuning into the
// controller on the same object.
class CarSettings : public engine::Behaviour {
public:
    std::string description;
    bool hasABS = false, hasTC = false, hasESP = false;
    // 0 fixed axle, 1 the main axle or all four, 2 any of front, rear and all four.
    int hasTractionModes = 0;
    // 0 front, 1 rear, 2 all four.
    int mainTractionAxle = 0;
    bool hasVariableStabilizer = false;
    int mainStabilizerMode = 0;
    bool abs = false, tc = false, esp = false;
    int tractionAxle = 0;
    // 0 AUTO, 1 off-road, 2 comfort, 3 sport, 4 none.
    int stabilizerMode = 0;
    float stabilizerFactor = 0.0f;
    float espLevel = 0.0f;
    bool externalInput = false;
    bool bypassTC = false, bypassABS = false;
    bool serviceMode = false;
    engine::Ref<CarControl> m_Car;
    engine::Ref<CarExternalInput> m_ExternalInput;
    float STAB_OFFROAD = 0.25f, STAB_COMFORT = 0.8f, STAB_SPORT = 1.0f;

    bool HasExternalInput() const { return static_cast<bool>(m_ExternalInput); }
    std::string getTractionAxleStr() const;
    std::string getStabilizerModeShortStr() const;
    std::string getStabilizerModeStr() const;
    void InitC();

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateTractionAxle();
    float StabilizerLevel() const;
};

}  // namespace game
