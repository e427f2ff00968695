#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The back key asks to quit; also carries the rate-us and more-games buttons.
class RateMoreGame : public engine::Behaviour {
public:
    void OnQuit();
    void RateUs();
    void OpenMoreGame();

protected:
    void Update() override;
};

}  // namespace game
