#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// A platform that rises by LiftHeight and comes back, one hundredth of the way per frame.
class Lift : public engine::Behaviour {
public:
    float LiftHeight = 0.0f;
    bool Lifting = false;
    bool IsUp = false;
    engine::Vector3 DownPosition;
    engine::Vector3 UpPosition;
    engine::Vector3 DefaultPosition;

    void LiftUp();
    void LiftDown();

protected:
    void Start() override;

private:
    engine::Routine Move(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace game
