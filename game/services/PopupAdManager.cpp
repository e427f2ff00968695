/*
 * Gates pop-up requests by the organizer's flag and a running count, shows an interstitial if one
 * is cached, and flags that another should be cached.
 */
#include "game/services/PopupAdManager.h"

#include "game/services/AdOrganizer.h"
#include "game/services/KroAdmobManager.h"

namespace game {

namespace {
constexpr int kRequestsBeforePassOver = 4;
constexpr int kShow = 0;
constexpr int kPassOver = 1;
}  // namespace

void PopupAdManager::ShowPopupAd() {
    if (!AdOrganizer::canShowAds) return;
    // Requests 5, 9 and 13 are passed over: the reset to 0 is followed by the increment below, so
    // later rounds start at 1.
    if (adCounter >= kRequestsBeforePassOver) {
        nextAdType = kPassOver;
        adCounter = 0;
    }
    if (nextAdType == kShow && KroAdmobManager::HasCachedInsterstitial()) {
        KroAdmobManager::ShowInterstitial();
        AdOrganizer::adTimer = 0;
    }
    adCounter += 1;
    nextAdType = kShow;
    AdOrganizer::shouldCacheAd = true;
}

void PopupAdManager::CacheInterstitials() { KroAdmobManager::RequestInterstitial(); }

}  // namespace game
