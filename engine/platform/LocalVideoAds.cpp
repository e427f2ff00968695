/*
 * Plays a video ad on the shared ad screen and hands the result on when the screen reports it.
 * Initialize has to come first, and a request that cannot start still gets an answer, Failed,
 * through the queue.
 */
#include "engine/platform/LocalVideoAds.h"

#include "engine/core/Log.h"
#include "engine/platform/AdScreen.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

void LocalVideoAds::Initialize(const std::string& gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
}

bool LocalVideoAds::IsReady(const std::string&) const {
    return initialized_ && settings.supported && settings.ready && !showing_ && !screen_.showing();
}

void LocalVideoAds::Show(const std::string& placement, ShowOptions options) {
    auto report = std::move(options.resultCallback);
    // The lambda copies report instead of moving it, because the refusal branch below still needs
    // it.
    if (!IsReady(placement) ||
        !screen_.Open(AdKind::Video, placement, settings.result, [this, report](ShowResult result) {
            showing_ = false;
            if (report) report(result);
        })) {
        Log::Warning("Video ad '" + placement + "' is not ready");
        if (report) queue_.Post([report] { report(ShowResult::Failed); });
        return;
    }
    showing_ = true;
    ++shown_;
}

}  // namespace engine
