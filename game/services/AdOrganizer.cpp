/*
 * Advances the ad clock on each fixed step, derives `canShowAds` from it and starts the delayed
 * caching of interstitials on request.
 */
#include "game/services/AdOrganizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/services/PopupAdManager.h"

namespace game {

namespace {
constexpr float kTimerAtStart = 10;
constexpr float kCacheDelay = 1.5f;
}  // namespace

void AdOrganizer::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    adTimer = kTimerAtStart;
    canShowAds = true;
    shouldCacheAd = true;
}

void AdOrganizer::FixedUpdate() {
    adTimer += engine::Time::deltaTime();
    // From 10, with the default spacing of 40, the clock must gain more than 30.
    canShowAds = adTimer > timeBetweenAds;
    if (shouldCacheAd) {
        // Cleared first, so one request starts one routine.
        shouldCacheAd = false;
        StartRoutine(CacheAfterDelay());
    }
}

engine::Routine AdOrganizer::CacheAfterDelay() {
    co_await engine::Wait::Seconds(kCacheDelay);
    PopupAdManager::CacheInterstitials();
}

}  // namespace game
