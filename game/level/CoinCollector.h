#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class GameHandler;

// Rides on the truck's pick-up trigger and reports what it touches to the level's GameHandler by the other
// collider's tag ("gem", "coin", "fuel").
class CoinCollector : public engine::Behaviour {
public:
    engine::Ref<GameHandler> gameHandler;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
};

}  // namespace game
