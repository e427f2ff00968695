/*
 * Relays three video events from KroAdmobManager to this service's own subscribers. After Init, an
 * event raised there calls the matching static function here, which raises its counterpart.
 */
#include "game/services/KroVideoManager.h"

#include "engine/core/Runtime.h"
#include "game/services/KroAdmobManager.h"

namespace game {

namespace {

// A type of its own, because the Runtime finds a service by type; sharing one would merge both
// sets of events.
struct VideoEvents {
    VideoFailedHandler videoFailed;
    VideoCompleteHandler videoCompleted;
    VideoClosedHandler videoClosed;
};

VideoEvents& Events() { return engine::Runtime::Current().Service<VideoEvents>(); }

}  // namespace

VideoFailedHandler& KroVideoManager::videoFailed() { return Events().videoFailed; }
VideoCompleteHandler& KroVideoManager::videoCompleted() { return Events().videoCompleted; }
VideoClosedHandler& KroVideoManager::videoClosed() { return Events().videoClosed; }

void KroVideoManager::Init() {
    // The relays are static functions, hence the null owner. They join the events of the Runtime
    // current at this call.
    KroAdmobManager::videoCompleted().Subscribe(nullptr, "KroVideoManager.OnVideoCompleted", &OnVideoCompleted);
    KroAdmobManager::videoFailed().Subscribe(nullptr, "KroVideoManager.OnVideoFailed", &OnVideoFailed);
    KroAdmobManager::videoClosed().Subscribe(nullptr, "KroVideoManager.OnVideoClosed", &OnVideoClosed);
}

void KroVideoManager::OnVideoFailed() {
    // Without subscribers the event is not raised.
    if (!videoFailed().empty()) videoFailed().Raise();
}

void KroVideoManager::OnVideoCompleted() {
    if (!videoCompleted().empty()) videoCompleted().Raise();
}

void KroVideoManager::OnVideoClosed() {
    if (!videoClosed().empty()) videoClosed().Raise();
}

}  // namespace game
