#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

// The pop-up interstitial clock, in physics steps of game time; survives scene loads.
class AdOrganizer : public engine::Behaviour {
public:
    static inline float adTimer = 10;
    static inline bool canShowAds = true;
    static inline bool shouldCacheAd = true;

    float timeBetweenAds = 40;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine CacheAfterDelay();
};

}  // namespace game
