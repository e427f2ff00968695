#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Shows "FrameRate = " and the average frame rate on its own text, refreshed every `updateInterval` seconds.
// (A file name apart from FPSDisplay's, which differs from this class only in letter case.)
class FpsDisplay : public engine::Behaviour {
public:
    float updateInterval = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    float accum = 0;
    float frames = 0;
    float timeleft = 0;
    engine::Ref<engine::Text> label;
};

}  // namespace game
