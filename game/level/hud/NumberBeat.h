#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

// Counts the number on its text up from 0 in about half a second.
class NumberBeat : public engine::Behaviour {
public:
    float number = 0.0f;
    float BeatNumber = 0.0f;
    float speedBeat = 0.0f;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Text* text_ = nullptr;
};

}  // namespace game
