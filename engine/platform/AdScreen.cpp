/*
 * Keeps at most one full-screen ad and reports its end through the main-thread queue, so the
 * owner's callback never runs inside Close or Advance.
 */
#include "engine/platform/AdScreen.h"

#include "engine/platform/BannerView.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

bool AdScreen::Open(AdKind kind, std::string unit, ShowResult outcome, std::function<void(ShowResult)> closed) {
    if (current_) return false;
    current_ = ShowingAd{kind, std::move(unit), outcome, 0};
    closed_ = std::move(closed);
    return true;
}

void AdScreen::Close(std::optional<ShowResult> outcome) {
    if (!current_) return;
    const ShowResult result = outcome.value_or(current_->outcome);
    current_.reset();
    if (auto closed = std::move(closed_)) queue_.Post([closed = std::move(closed), result] { closed(result); });
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    closed_ = nullptr;
}

void AdScreen::Advance() {
    if (!current_) return;
    ++current_->frames;
    // With holdFrames at 3 the third Advance closes the ad; a negative value skips this.
    if (holdFrames >= 0 && current_->frames >= holdFrames) Close();
}

std::vector<std::shared_ptr<BannerView>> AdScreen::visibleBanners() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->isVisible()) out.push_back(std::move(banner));
    return out;
}

}  // namespace engine
