#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// One garage truck: its display model, stat bars, price and coin multiplier.
class CarProperty : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> model;
    // Lit bars, 0 to 10.
    int power = 0;
    int maxSpeed = 0;
    int price = 0;
    int coinIncome = 0;
};

}  // namespace game
