/*
 * Holds at most one page and closes it on the Advance that brings its frame count to holdFrames,
 * unless that is negative.
 */
#include "engine/platform/ServicesScreen.h"

namespace engine {

void ServicesScreen::Open(std::string title, std::vector<std::string> lines) {
    current_ = ServicesPage{std::move(title), std::move(lines), 0};
}

void ServicesScreen::Advance() {
    if (!current_) return;
    ++current_->frames;
    if (holdFrames >= 0 && current_->frames >= holdFrames) Close();
}

}  // namespace engine
