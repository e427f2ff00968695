#pragma once
#include <functional>
#include <string>

#include "engine/platform/ShowResult.h"

namespace engine {

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

// The video-ad service. Results always arrive on the main thread in a later frame. An empty placement is the
// default one.
class VideoAdClient {
public:
    virtual ~VideoAdClient() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isSupported() const = 0;
    virtual bool isShowing() const = 0;
    virtual bool IsReady(const std::string& placement = "") const = 0;
    // Not ready: the callback gets Failed.
    virtual void Show(const std::string& placement = "", ShowOptions options = {}) = 0;
};

}  // namespace engine
