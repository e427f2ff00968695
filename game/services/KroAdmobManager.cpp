/*
 * Gives access to the ad events of the current Runtime and records the ids and host in static
 * fields.
 */
#include "game/services/KroAdmobManager.h"

#include "engine/core/Runtime.h"

namespace game {

namespace {

constexpr const char* kAppId = "ca-app-pub-0000000000000000~0000000000";
constexpr const char* kBannerId = "ca-app-pub-0000000000000000/0000000001";
constexpr const char* kInterstitialId = "ca-app-pub-0000000000000000/0000000002";
constexpr const char* kRewardedId = "ca-app-pub-0000000000000000/0000000003";

struct AdmobEvents {
    AdmobVideoFailHandler videoFailed;
    AdmobVideoCompleteHandler videoCompleted;
    AdmobVideoClosedHandler videoClosed;
};

// Looked up on each call; a reference kept in a static would stay tied to an earlier runtime's
// events.
AdmobEvents& Events() { return engine::Runtime::Current().Service<AdmobEvents>(); }

}  // namespace

AdmobVideoFailHandler& KroAdmobManager::videoFailed() { return Events().videoFailed; }
AdmobVideoCompleteHandler& KroAdmobManager::videoCompleted() { return Events().videoCompleted; }
AdmobVideoClosedHandler& KroAdmobManager::videoClosed() { return Events().videoClosed; }

// Subscribes to nothing and requests no ad. A repeated call sets the same ids again and replaces
// the host.
void KroAdmobManager::Init(engine::Behaviour* host) {
    APP_ID = kAppId;
    BANNER_ID = kBannerId;
    INTERSTITIAL_ID = kInterstitialId;
    REWARDED_ID = kRewardedId;
    mono = host;
}

}  // namespace game
