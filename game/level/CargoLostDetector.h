#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HUDController;

// On the load bed's trigger: a cargo piece leaving it fails the run.
class CargoLostDetector : public engine::Behaviour {
public:
    engine::Ref<HUDController> HUD;

    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;
};

}  // namespace game
