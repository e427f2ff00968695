#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class GameHandler;

// The finish of a level: the truck (or its load) entering it ends the run, once per scene load.
class FinishTrigger : public engine::Behaviour {
public:
    bool Entered = false;
    engine::Ref<GameHandler> gameHandler;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
};

}  // namespace game
