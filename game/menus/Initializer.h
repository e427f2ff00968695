#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

// Front-end A's start-up: loads the stored state, starts the services and the sign-in, then opens "menu".
class Initializer : public engine::Behaviour {
public:
    static constexpr float kMenuDelay = 2.0f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine waitAndLoadMenu();
};

}  // namespace game
