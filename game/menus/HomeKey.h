#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Tracks the application's pauses and resumes across scene loads; one instance survives.
class HomeKey : public engine::Behaviour {
public:
    bool homeAd = false;
    static inline bool handAd = false;
    float lastHomeTime = 0.0f;
    int HomeDuration = 0;

    static inline engine::Ref<HomeKey> _instance;

    engine::Routine WaitSecond();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace game
