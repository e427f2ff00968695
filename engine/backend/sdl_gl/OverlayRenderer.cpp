/*
 * Draws banners, a toast and either a full-screen ad or a services page over the game, and lets
 * the ad or page take clicks and the back key. What to show is read from the platform object on
 * each call; the state kept here is only the ad's clock and whether an ad was showing at the last
 * step. Advance feeds that clock, the countdown text reads it, and CloseAd uses it to choose the
 * reported result. Drawing and clicking must be given the same screen size, or the close button
 * and its hit area drift apart.
 */
#include "engine/backend/sdl_gl/OverlayRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/BannerView.h"
#include "engine/platform/Platform.h"

namespace engine::window {
namespace {

constexpr float kReferenceHeight = 720.0f;
// How long a toast takes to fade in and out.
constexpr float kToastFade = 0.25f;
const Color kToastFill{0.2f, 0.2f, 0.2f, 0.9f};
const Color kCurtain{0.02f, 0.02f, 0.05f, 0.96f};
// The services' page lets the game show through, as the phone's own screens do.
const Color kPageShade{0.02f, 0.02f, 0.05f, 0.7f};
const Color kAdPanel{0.15f, 0.2f, 0.3f, 1.0f};
const Color kBannerFill{0.12f, 0.12f, 0.14f, 0.95f};
const Color kClose{0.85f, 0.85f, 0.85f, 1.0f};

// Scales the layout with the screen height: 1080 gives 1.5 and 720 gives 1. The floor of 0.5 is
// reached at 360, so lower windows keep the sizes of a 360-pixel one.
float Unit(float height) { return std::max(height / kReferenceHeight, 0.5f); }

const char* Title(AdKind kind) {
    switch (kind) {
        case AdKind::Video: return "Video ad";
        case AdKind::Interstitial: return "Interstitial ad";
        case AdKind::RewardedVideo: return "Rewarded video";
    }
    return "Ad";
}

// Only the smart banner follows the screen width. At a height of 1080 the default case gives 480
// by 75 pixels.
Vector2 BannerSize(AdSize size, float width, float unit) {
    switch (size) {
        case AdSize::SmartBanner: return {width, 50.0f * unit};
        case AdSize::MediumRectangle: return {300.0f * unit, 250.0f * unit};
        default: return {320.0f * unit, 50.0f * unit};
    }
}

Painter::TextStyle Centred(float size, const Color& color = Color::white) {
    Painter::TextStyle style;
    style.pixelSize = size;
    style.color = color;
    style.alignment = TextAnchor::MiddleCenter;
    return style;
}

}  // namespace

bool OverlayRenderer::covering() const {
    return platform_.adScreen().showing() || platform_.servicesScreen().showing();
}

void OverlayRenderer::Advance(float realDt) {
    const bool showing = platform_.adScreen().showing();
    // The clock restarts on the change from hidden to showing, and the same step then adds its own
    // time: a first step of 0.1 leaves 4.9 seconds.
    if (showing && !tracking_) elapsed_ = 0.0f;
    tracking_ = showing;
    if (showing) elapsed_ += realDt;
}

float OverlayRenderer::secondsLeft() const { return std::max(kAdSeconds - elapsed_, 0.0f); }

// With y up, the top right corner comes from subtracting on both axes: a 1280 by 720 screen gives
// x 1204, y 644 and a side of 56.
Rect OverlayRenderer::CloseButton(float width, float height) {
    const float unit = Unit(height);
    const float size = 56.0f * unit, margin = 20.0f * unit;
    return {width - margin - size, height - margin - size, size, size};
}

void OverlayRenderer::Draw(Painter& painter, float width, float height) {
    DrawBanners(painter, width, height);
    DrawToast(painter, width, height);
    // Comes last so that it lies over the banners and the toast. An ad wins over a page open at
    // the same time, the same precedence Click and Back follow.
    if (const ShowingAd* ad = platform_.adScreen().current())
        DrawAd(painter, *ad, width, height);
    else if (const ServicesPage* page = platform_.servicesScreen().current())
        DrawPage(painter, *page, width, height);
}

void OverlayRenderer::DrawToast(Painter& painter, float width, float height) {
    const Toast* toast = platform_.toasts().current();
    if (!toast || toast->text.empty()) return;
    const float size = ToastQueue::TextPixels(height);
    const Rect box = ToastQueue::ScreenBox(painter.MeasureText(toast->text, size, false), width, height);
    const float shown = toast->duration - toast->remaining;
    // The nearer end of the toast's life sets the opacity. With a duration of 2 and 1.9 remaining,
    // 0.1 has been shown, so alpha is 0.1 / 0.25 = 0.4; the clamp holds it at 1 through the
    // middle.
    const float alpha = std::clamp(std::min(shown, toast->remaining) / kToastFade, 0.0f, 1.0f);
    Color fill = kToastFill;
    fill.a *= alpha;
    painter.RoundedRect(box, box.height * 0.5f, fill);
    Painter::TextStyle style = Centred(size, Color(1, 1, 1, alpha));
    painter.Text(box, toast->text, style);
}

void OverlayRenderer::DrawBanners(Painter& painter, float width, float height) {
    const float unit = Unit(height);
    for (const auto& banner : platform_.adScreen().visibleBanners()) {
        const Vector2 size = BannerSize(banner->size(), width, unit);
        const float y = banner->position() == AdPosition::Top ? height - size.y : 0.0f;
        const Rect strip((width - size.x) * 0.5f, y, size.x, size.y);
        painter.Fill(Painter::QuadOf(strip), kBannerFill);
        painter.Text(strip, "Ad banner: " + banner->adUnitId(), Centred(16.0f * unit, kClose));
    }
}

void OverlayRenderer::DrawAd(Painter& painter, const ShowingAd& ad, float width, float height) {
    const float unit = Unit(height);
    painter.Fill(Painter::QuadOf(Rect(0, 0, width, height)), kCurtain);
    const Rect panel(width * 0.2f, height * 0.25f, width * 0.6f, height * 0.5f);
    painter.RoundedRect(panel, 12.0f * unit, kAdPanel);
    painter.Text(Rect(panel.x, panel.y + panel.height * 0.55f, panel.width, panel.height * 0.3f), Title(ad.kind),
                 Centred(44.0f * unit));
    painter.Text(Rect(panel.x, panel.y + panel.height * 0.4f, panel.width, panel.height * 0.15f), ad.unit,
                 Centred(18.0f * unit, kClose));
    const bool video = ad.kind != AdKind::Interstitial;
    // Rounding up keeps the text in step with CloseAd: 0.2 seconds left still reads 1, and the
    // closing text appears only at zero, when a video no longer counts as skipped.
    const int left = static_cast<int>(std::ceil(secondsLeft()));
    std::string countdown;
    if (left > 0)
        countdown = (video ? "Video ends in " : "Ad ends in ") + std::to_string(left) + " s";
    else
        countdown = ad.kind == AdKind::RewardedVideo ? "Reward earned - close to continue" : "Close to continue";
    painter.Text(Rect(panel.x, panel.y + panel.height * 0.1f, panel.width, panel.height * 0.25f), countdown,
                 Centred(26.0f * unit, kClose));

    const Rect close = CloseButton(width, height);
    painter.Circle(close.center(), close.width * 0.5f, kClose);
    painter.Text(close, "X", Centred(close.height * 0.6f, Color::black));
}

void OverlayRenderer::DrawPage(Painter& painter, const ServicesPage& page, float width, float height) {
    const float unit = Unit(height);
    painter.Fill(Painter::QuadOf(Rect(0, 0, width, height)), kPageShade);
    const Rect panel(width * 0.2f, height * 0.12f, width * 0.6f, height * 0.76f);
    painter.RoundedRect(panel, 12.0f * unit, kAdPanel);
    const float lineHeight = 34.0f * unit;
    float top = panel.yMax() - 30.0f * unit;
    painter.Text(Rect(panel.x, top - 60.0f * unit, panel.width, 60.0f * unit), page.title, Centred(40.0f * unit));
    top -= 90.0f * unit;
    for (const std::string& line : page.lines) {
        // Keeps 60 units above the panel's bottom for the hint; lines that would enter them are
        // not drawn. At a height of 720 the first line starts at 513.6 and the limit is 146.4, so
        // ten lines of 34 fit.
        if (top - lineHeight < panel.y + 60.0f * unit) break;
        painter.Text(Rect(panel.x, top - lineHeight, panel.width, lineHeight), line, Centred(22.0f * unit, kClose));
        top -= lineHeight;
    }
    painter.Text(Rect(panel.x, panel.y + 14.0f * unit, panel.width, 36.0f * unit), "Tap or press Escape to close",
                 Centred(18.0f * unit, kClose));
}

bool OverlayRenderer::Click(const Vector2& point, float width, float height) {
    if (platform_.adScreen().showing()) {
        // A click beside the button is still reported as taken, so it does not fall through to a
        // page underneath.
        if (CloseButton(width, height).Contains(point)) CloseAd();
        return true;
    }
    if (!platform_.servicesScreen().showing()) return false;
    platform_.servicesScreen().Close();
    return true;
}

bool OverlayRenderer::Back() {
    if (platform_.adScreen().showing()) {
        CloseAd();
        return true;
    }
    if (!platform_.servicesScreen().showing()) return false;
    platform_.servicesScreen().Close();
    return true;
}

void OverlayRenderer::CloseAd() {
    AdScreen& screen = platform_.adScreen();
    const ShowingAd* ad = screen.current();
    if (!ad) return;
    // The kind and the clock are read before Close, and the ad pointer is not used after it. An
    // interstitial closed with 3 seconds left still takes the plain Close.
    const bool cutShort = ad->kind != AdKind::Interstitial && secondsLeft() > 0.0f;
    if (cutShort)
        screen.Close(ShowResult::Skipped);
    else
        screen.Close();
    // Makes the next Advance treat a showing ad as new. Without it, a second ad that opened before
    // that step would inherit the first one's elapsed time.
    tracking_ = false;
}

}  // namespace engine::window
