#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/VideoEventHandlers.h"

namespace game {

// Front-end A's ad-network manager. Inert in this system: nothing is shown and every availability question
// answers false. Its events belong to the current Runtime, so a restarted runtime starts without subscribers.
class KroAdmobManager {
public:
    static inline std::string APP_ID;
    static inline std::string BANNER_ID;
    static inline std::string INTERSTITIAL_ID;
    static inline std::string REWARDED_ID;
    static inline engine::Ref<engine::Behaviour> mono;

    static AdmobVideoFailHandler& videoFailed();
    static AdmobVideoCompleteHandler& videoCompleted();
    static AdmobVideoClosedHandler& videoClosed();

    static void Init(engine::Behaviour* host);
    static void HideBanner() {}
    static void ShowTopBanner() {}
    static void ShowNativeAd() {}
    static void RequestInterstitial() {}
    static void ShowInterstitial() {}
    static void RequestVideoAd() {}
    static void DisplayRewardedVideo() {}
    static bool HasCachedInsterstitial() { return false; }
    static bool IsVideoAvailable() { return false; }
};

}  // namespace game
