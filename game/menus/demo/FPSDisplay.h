#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Shows the average frame rate, refreshed every `updateInterval` seconds, as a bare number on a scene text.
class FPSDisplay : public engine::Behaviour {
public:
    float updateInterval = 0.2f;
    engine::Ref<engine::Text> fpsText;

protected:
    void Start() override;
    void Update() override;

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

}  // namespace game
