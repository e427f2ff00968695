#pragma once
#include <string>

#include "engine/backend/sdl_gl/Painter.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/platform/AdScreen.h"
#include "engine/platform/ServicesScreen.h"

namespace engine {
class Platform;
}

namespace engine::window {

// What the platform stand-ins put over the game: banners, the toast on screen, the full-screen ad with its
// countdown and close button, and the game services' page (a leaderboard, the achievements). A video closed
// before its countdown ends reports skipped; otherwise the ad reports its own outcome. While an ad or a page
// covers the screen it takes every click and the back key; a tap anywhere or the back key closes a page.
class OverlayRenderer {
public:
    static constexpr float kAdSeconds = 5.0f;

    explicit OverlayRenderer(Platform& platform) : platform_(platform) {}

    // Real seconds since the last frame (the ad counts down even while the game is paused).
    void Advance(float realDt);
    void Draw(Painter& painter, float screenWidth, float screenHeight);

    bool covering() const;
    // A click at a screen point (y up); true when the overlay took it.
    bool Click(const Vector2& point, float screenWidth, float screenHeight);
    // The back key; true when it closed the ad or the page.
    bool Back();

    static Rect CloseButton(float screenWidth, float screenHeight);
    float secondsLeft() const;

private:
    void DrawToast(Painter& painter, float width, float height);
    void DrawBanners(Painter& painter, float width, float height);
    void DrawAd(Painter& painter, const ShowingAd& ad, float width, float height);
    void DrawPage(Painter& painter, const ServicesPage& page, float width, float height);
    void CloseAd();

    Platform& platform_;
    bool tracking_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace engine::window
