#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The cool-down of front-end A's rewarded-video button, counted in frames of game time; survives scene loads.
class VideoTimer : public engine::Behaviour {
public:
    static inline float timeLeft = 0;
    static inline bool canShowVideo = true;

    static void TimeUp();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
