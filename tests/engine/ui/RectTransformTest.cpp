/*
 * Checks rectangle layout by building small canvases through UiFixture and comparing screen
 * rectangles, anchored positions and hit tests with values worked out by hand. RectMathTest
 * repeats its layouts at the reference size of 1280 x 720 and on a wider screen, while the
 * RectTransformTest cases start from the default screen. Positions are in canvas units with y
 * pointing up, and a screen position is the canvas position times the scale factor. Screen holds
 * its resolution globally, so tests that change it rely on the fixture to restore it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tests/engine/ui/UiFixture.h"

namespace engine_test {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

// A hundredth of a unit, which absorbs float error from scaling but still catches an offset of one
// pixel.
constexpr float kTolerance = 1e-2f;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

struct ScreenCase {
    int width;
    int height;
    float scale;  // log-average of the width and height ratios to 1280 x 720
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter as, say,
// 2340x1080 rather than as raw bytes.
void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

class RectMathTest : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(RectMathTest, CanvasScalesFromTheReferenceResolution) {
    const ScreenCase screen = GetParam();
    Screen::SetResolution(screen.width, screen.height);
    engine::Canvas* canvas = MakeCanvas();

    EXPECT_NEAR(canvas->scaleFactor(), screen.scale, 1e-4f);
    ExpectRect(canvas->rectTransform()->screenRect(), Rect(0, 0, screen.width, screen.height));
    // The local rectangle is in canvas units, so dividing the pixels by the scale recovers it:
    // 2340 x 1080 at about 1.656 gives roughly 1413 x 652.
    const Rect area = canvas->rectTransform()->rect();
    EXPECT_NEAR(area.width, screen.width / screen.scale, kTolerance);
    EXPECT_NEAR(area.height, screen.height / screen.scale, kTolerance);
}

TEST_P(RectMathTest, AnchorsPlaceWidgetsOnTheScreen) {
    const ScreenCase screen = GetParam();
    Screen::SetResolution(screen.width, screen.height);
    engine::Canvas* canvas = MakeCanvas();
    const float s = screen.scale;
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);

    // The widget's centre lies on the canvas's centre, so each edge is half the scaled size away.
    // At 2340 x 1080 the left edge is 1170 - 165.6 = 1004.4.
    RectTransform* centred = MakeRect(canvas->transform(), "centred", {0, 0}, {200, 100});
    ExpectRect(centred->screenRect(), Rect(w / 2 - 100 * s, h / 2 - 50 * s, 200 * s, 100 * s));

    // With anchors and pivot on the same corner, the anchored position is simply the gap between
    // the widget's corner and the parent's.
    RectTransform* bottomLeft = MakeRect(canvas->transform(), "bottomLeft");
    bottomLeft->SetAnchors({0, 0}, {0, 0});
    bottomLeft->SetPivot({0, 0});
    bottomLeft->SetAnchoredPosition({10, 20});
    bottomLeft->SetSizeDelta({100, 50});
    ExpectRect(bottomLeft->screenRect(), Rect(10 * s, 20 * s, 100 * s, 50 * s));

    // The left edge is 10 units of gap plus 100 of width from the right side, hence 110. The
    // bottom edge is 20 + 50 = 70 units from the top.
    RectTransform* topRight = MakeRect(canvas->transform(), "topRight");
    topRight->SetAnchors({1, 1}, {1, 1});
    topRight->SetPivot({1, 1});
    topRight->SetAnchoredPosition({-10, -20});
    topRight->SetSizeDelta({100, 50});
    ExpectRect(topRight->screenRect(), Rect(w - 110 * s, h - 70 * s, 100 * s, 50 * s));

    // With the anchors on opposite corners, the size delta is added to the parent's size. A delta
    // of -40 around a centred pivot leaves a margin of 20 on each side.
    RectTransform* stretched = MakeRect(canvas->transform(), "stretched");
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({-40, -40});
    stretched->SetAnchoredPosition({0, 0});
    ExpectRect(stretched->screenRect(), Rect(20 * s, 20 * s, w - 40 * s, h - 40 * s));
    EXPECT_EQ(stretched->offsetMin(), Vector2(20, 20));
    EXPECT_EQ(stretched->offsetMax(), Vector2(-20, -20));

    // The corners run clockwise from the bottom left, and one coordinate of each is enough to
    // catch a wrong order.
    const auto corners = topRight->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, w - 110 * s, kTolerance);  // bottom-left
    EXPECT_NEAR(corners[1].y, h - 20 * s, kTolerance);   // top-left
    EXPECT_NEAR(corners[2].x, w - 10 * s, kTolerance);   // top-right
    EXPECT_NEAR(corners[3].y, h - 70 * s, kTolerance);   // bottom-right
}

// At 1280 x 720 the scale is 1, which would hide a missing multiplication. The second screen has
// another aspect ratio and a scale of about 1.656, so it shows one.
INSTANTIATE_TEST_SUITE_P(Screens, RectMathTest,
                         ::testing::Values(ScreenCase{1280, 720, 1.0f},
                                           ScreenCase{2340, 1080, std::sqrt(2340.0f / 1280.0f * 1080.0f / 720.0f)}));

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AResolutionChangeKeepsAnchoredPositions) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* corner = MakeRect(canvas->transform(), "corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -20});
    corner->SetSizeDelta({100, 50});
    RectTransform* child = MakeRect(corner, "child", {5, 0}, {10, 10});

    // The resolution changes after the widgets exist, so they have to be laid out again instead of
    // being built at the new size.
    Screen::SetResolution(2340, 1080);

    // Read after the change, because the expected rectangles need the new scale.
    const float s = canvas->scaleFactor();
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -20));
    EXPECT_EQ(child->anchoredPosition(), Vector2(5, 0));
    ExpectRect(corner->screenRect(), Rect(2340 - 110 * s, 1080 - 70 * s, 100 * s, 50 * s));
    const Rect inner = child->screenRect();
    // The corner widget's centre is 10 + 50 = 60 units from the right side, and the child sits 5
    // units to the right of it.
    EXPECT_NEAR(inner.center().x, 2340 - 60 * s + 5 * s, kTolerance);
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionFollowEachOther) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect(canvas->transform(), "rect");
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({30, 40});
    // The canvas's pivot is its centre, so its bottom-left corner is at (-640, -360) locally.
    EXPECT_EQ(rect->localPosition(), Vector3(-610, -320, 0));

    // The conversion now runs the other way: 5000 + 640 = 5640 and 92 + 360 = 452.
    rect->SetLocalPosition({5000, 92, 0});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5640, 452));

    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});  // keeps the anchored position, so the widget moves
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5640, 452));
    // The anchors now meet at the canvas's centre, which is also its pivot, so local and anchored
    // positions coincide.
    EXPECT_EQ(rect->localPosition(), Vector3(5640, 452, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheScreenPosition) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* left = MakeRect(canvas->transform(), "left", {-300, 0}, {200, 200});
    RectTransform* right = MakeRect(canvas->transform(), "right", {300, 0}, {200, 200});
    RectTransform* item = MakeRect(left, "item", {10, 20}, {20, 20});

    // Passing false keeps the anchored position, so the item jumps with its new parent to 300 + 10
    // = 310 units right of the centre.
    item->SetParent(right, false);
    EXPECT_EQ(item->anchoredPosition(), Vector2(10, 20));
    EXPECT_NEAR(item->screenRect().center().x, 640 + 310, kTolerance);

    const Vector2 before = item->screenRect().center();
    // Passing true keeps the place on the screen, so the anchored position has to absorb the
    // distance between the parents: 310 - (-300) = 610.
    item->SetParent(left, true);
    EXPECT_EQ(item->screenRect().center(), before);
    EXPECT_EQ(item->anchoredPosition(), Vector2(610, 20));
}

TEST_F(RectTransformTest, ResizingAParentKeepsItsChildrensAnchoredPositions) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas->transform(), "panel", {0, 0}, {200, 100});
    RectTransform* close = MakeRect(panel, "close", {-5, -5}, {20, 20});
    close->SetAnchors({1, 1}, {1, 1});
    close->SetPivot({1, 1});
    // Set again after the anchors and pivot, so that the gap of 5 is measured from the panel's top
    // right corner.
    close->SetAnchoredPosition({-5, -5});
    RectTransform* fill = MakeRect(panel, "fill");
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    fill->SetAnchoredPosition({0, 0});

    panel->SetSizeDelta({400, 300});

    EXPECT_EQ(close->anchoredPosition(), Vector2(-5, -5));
    // The panel grows around its centre, so its right edge is at 640 + 200 and its top at 360 +
    // 150. The button's near corner is 5 + 20 = 25 inside both.
    ExpectRect(close->screenRect(), Rect(640 + 200 - 25, 360 + 150 - 25, 20, 20));
    ExpectRect(fill->screenRect(), Rect(440, 210, 400, 300));
}

TEST_F(RectTransformTest, HitsFollowRotationAndScale) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* square = MakeRect(canvas->transform(), "square", {0, 0}, {100, 100});
    const Vector2 centre(640, 360);
    const Vector2 nearCorner = centre + Vector2(45, 45);
    EXPECT_TRUE(square->ContainsScreenPoint(nearCorner));

    square->SetLocalEulerAngles({0, 0, 45});
    // The point is about 63.6 from the centre. Turned by 45 degrees, the square has a flat side
    // facing it only 50 away.
    EXPECT_FALSE(square->ContainsScreenPoint(nearCorner));
    // A corner now points straight up and reaches about 70.7, so 65 is still inside.
    EXPECT_TRUE(square->ContainsScreenPoint(centre + Vector2(0, 65)));

    square->SetLocalEulerAngles({0, 0, 0});
    square->SetLocalScale({2, 2, 1});
    EXPECT_TRUE(square->ContainsScreenPoint(centre + Vector2(95, 0)));
    Vector2 local;
    ASSERT_TRUE(square->ScreenPointToLocalPoint(centre + Vector2(90, -30), local));
    // The local point undoes the scale of 2, turning (90, -30) into (45, -15).
    EXPECT_EQ(local, Vector2(45, -15));

    square->SetLocalScale({1, 1, 1});
    square->SetLocalEulerAngles({0, 90, 0});  // seen edge on
    EXPECT_FALSE(square->ContainsScreenPoint(centre));
}

TEST_F(RectTransformTest, OffsetsRoundTrip) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect(canvas->transform(), "rect");
    // The anchors span the bottom edge, so the width follows the parent while the height is fixed.
    // The offsets give x from 10 to 1250 and y from 5 to 45, a rectangle of 1240 x 40.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetOffsetMin({10, 5});
    rect->SetOffsetMax({-30, 45});
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 5));
    EXPECT_EQ(rect->offsetMax(), Vector2(-30, 45));
    ExpectRect(rect->screenRect(), Rect(10, 5, 1280 - 40, 40));

    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
    EXPECT_NEAR(rect->rect().height, 80, kTolerance);
}

struct EdgeCase {
    int width;
    int height;
    float match;  // the canvas's weight of the height against the width
};

// A screen-wide overlay must take a touch on any pixel, the outermost rows and columns too, whatever the screen's
// size: rounding in the hit test must not let a tap on the edge through to what lies beneath.
TEST_F(RectTransformTest, AScreenWideRectangleHoldsEveryPixelOfTheScreen) {
    // The sizes mix portrait and landscape, odd numbers and a tiny screen, so that many scales are
    // not exact in floating point.
    const EdgeCase cases[] = {
        {1080, 2340, 1.0f}, {2340, 1080, 1.0f}, {360, 640, 1.0f},  {640, 360, 0.0f},   {1280, 720, 1.0f},
        {1024, 768, 1.0f},  {2560, 1080, 0.5f}, {1366, 768, 1.0f}, {1001, 667, 0.25f}, {3, 5, 1.0f},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        engine::Canvas* canvas = MakeCanvas("Canvas" + std::to_string(c.width));
        canvas->SetReferenceResolution({1280.0f, 720.0f});
        canvas->SetMatchWidthOrHeight(c.match);
        // A screen inside a screen-wide holder, as an overlay sits in its canvas.
        RectTransform* overlay = canvas->rectTransform();
        for (const char* name : {"Holder", "Overlay"}) {
            overlay = MakeRect(overlay, name);
            overlay->SetAnchors({0, 0}, {1, 1});
            overlay->SetSizeDelta({0, 0});
            overlay->SetAnchoredPosition({0, 0});
        }
        // Columns run from 0 to width - 1, but rows run from 0 up to and including the height. On
        // the 3 x 5 screen the points tested have x from 0 to 2 and y from 0 to 5.
        const float right = static_cast<float>(c.width - 1);
        const float top = static_cast<float>(c.height);
        // Misses are counted, so a broken screen gives one failure instead of one for each pixel.
        int missed = 0;
        for (int y = 0; y <= c.height; ++y)
            for (const float x : {0.0f, right})
                missed += overlay->ContainsScreenPoint({x, static_cast<float>(y)}) ? 0 : 1;
        for (int x = 0; x < c.width; ++x)
            for (const float y : {0.0f, top})
                missed += overlay->ContainsScreenPoint({static_cast<float>(x), y}) ? 0 : 1;
        EXPECT_EQ(missed, 0);
        // A pixel beyond the screen is not inside it.
        EXPECT_FALSE(overlay->ContainsScreenPoint({-1.0f, top * 0.5f}));
        EXPECT_FALSE(overlay->ContainsScreenPoint({right * 0.5f, top + 1.0f}));
        // This is one past the width, at x = 4 on the 3 x 5 screen. The column at x = width itself
        // is not tested either way.
        EXPECT_FALSE(overlay->ContainsScreenPoint({right + 2.0f, 0.0f}));
        EXPECT_FALSE(overlay->ContainsScreenPoint({0.0f, -1.0f}));
        // Destroyed at once, since no frame is stepped here and the next screen size should start
        // without this canvas.
        engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

}  // namespace
}  // namespace engine_test
