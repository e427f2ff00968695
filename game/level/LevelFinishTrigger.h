#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HUDController;

// A front-end B level's finish: the player's vehicle entering it finishes the level, once per scene load.
// Free mode has no finish.
class LevelFinishTrigger : public engine::Behaviour {
public:
    bool Entered = false;
    engine::Ref<HUDController> HUD;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
};

}  // namespace game
