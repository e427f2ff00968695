#pragma once

namespace game {

// The pop-up interstitial policy: none while the clock forbids it, and one allowed request in four (after the
// first five) is passed over.
class PopupAdManager {
public:
    static inline int nextAdType = 0;
    static inline int adCounter = 0;

    static void ShowPopupAd();
    static void CacheInterstitials();
};

}  // namespace game
