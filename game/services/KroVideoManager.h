#pragma once
#include "game/services/VideoEventHandlers.h"

namespace game {

// The rewarded-video service as front-end A's menus and level run see it: relays KroAdmobManager's events.
class KroVideoManager {
public:
    static VideoFailedHandler& videoFailed();
    static VideoCompleteHandler& videoCompleted();
    static VideoClosedHandler& videoClosed();

    // Meant to be called once per process: each call subscribes the relays once more.
    static void Init();
    static bool IsVideoAvailable() { return false; }
    static void RequestVideo() {}
    static void DisplayAd() {}
    static void ClearAllEvents() {}

private:
    static void OnVideoFailed();
    static void OnVideoCompleted();
    static void OnVideoClosed();
};

}  // namespace game
