#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A page of the game services' own screens: a leaderboard or the achievements.
struct ServicesPage {
    std::string title;
    std::vector<std::string> lines;
    int frames = 0;  // frames it has covered the screen
};

// The page the game-services stand-in shows over the game, one at a time: the window draws it until Escape or a
// tap closes it; headless it closes by itself after holdFrames frames.
class ServicesScreen {
public:
    // -1: stay until Close (the window).
    int holdFrames = 3;

    bool showing() const { return current_.has_value(); }
    const ServicesPage* current() const { return current_ ? &*current_ : nullptr; }
    // A newer page takes the place of one still showing.
    void Open(std::string title, std::vector<std::string> lines);
    void Close() { current_.reset(); }
    // One frame passes (the platform's frame hook).
    void Advance();

private:
    std::optional<ServicesPage> current_;
};

}  // namespace engine
