/*
 * Draws on small canvases and compares the resulting pixels, mostly without any GUI. A canvas
 * takes its size in pixels, the size of the unit rectangle laid over it and, optionally, the
 * origin of that rectangle; shapes are given in units and scaled to pixels. Row 0 is the bottom
 * row. Drawing changes only the canvas's own pixels, and GetTexture passes them on to the texture
 * when they have changed. The last test feeds in empty sizes and bad numbers, which must neither
 * hang nor spill over the image.
 */
#include "game/vehicle/kit/debug/GUICanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/render/Texture2D.h"
#include "game/vehicle/kit/CarFrictionCurve.h"
#include "game/vehicle/kit/CarWheelFriction.h"

namespace game_test {
namespace {

using engine::Color;
using engine::Color32;
using game::GUICanvas;

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The image as rows of '#' (drawn) and '.' (transparent), top row first, as it shows on screen.
std::string Picture(const GUICanvas& canvas) {
    std::string out;
    const int w = static_cast<int>(canvas.PixelsWidth()), h = static_cast<int>(canvas.PixelsHeight());
    for (int y = h - 1; y >= 0; --y) {
        // Alpha alone decides whether a pixel counts as drawn, so the picture shows shape but not
        // colour.
        for (int x = 0; x < w; ++x) out += canvas.pixel(x, y).a ? '#' : '.';
        out += '\n';
    }
    return out;
}

int Drawn(const GUICanvas& canvas) {
    return static_cast<int>(
        std::count_if(canvas.pixels().begin(), canvas.pixels().end(), [](const Color32& c) { return c.a != 0; }));
}

TEST(GUICanvasTest, LinesRectanglesAndCirclesMatchSmallReferenceImages) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, which is what lets them be stored as plain function
        // pointers in the table.
        void (*draw)(GUICanvas&);
        const char* picture;
    };
    const Case cases[] = {
        {"a diagonal from the bottom-left corner", [](GUICanvas& c) { c.Line(0, 0, 4, 4, kWhite); },
         "....#\n...#.\n..#..\n.#...\n#....\n"},
        {"a shallow line, one pixel per column", [](GUICanvas& c) { c.Line(0, 1, 4, 3, kWhite); },
         ".....\n...##\n.##..\n#....\n.....\n"},
        {"a line from outside the left edge is cut at it", [](GUICanvas& c) { c.Line(-4, 2, 2, 2, kWhite); },
         ".....\n.....\n###..\n.....\n.....\n"},
        {"a line across the top edge is cut at it", [](GUICanvas& c) { c.Line(1, 2, 3, 6, kWhite); },
         "..#..\n.#...\n.#...\n.....\n.....\n"},
        {"a horizontal line at y = height lands above the image", [](GUICanvas& c) { c.LineH(5, kWhite); },
         ".....\n.....\n.....\n.....\n.....\n"},
        {"a vertical line at x = width lands right of the image", [](GUICanvas& c) { c.LineV(5, kWhite); },
         ".....\n.....\n.....\n.....\n.....\n"},
        {"a grid of steps 2 and 2", [](GUICanvas& c) { c.Grid(2, 2, kWhite); }, "#####\n#.#.#\n#####\n#.#.#\n#####\n"},
        {"a filled rectangle, end exclusive", [](GUICanvas& c) { c.Fill(1, 1, 2, 3, kWhite); },
         ".....\n.##..\n.##..\n.##..\n.....\n"},
        {"a rectangle reaching out of the image", [](GUICanvas& c) { c.Fill(3, -2, 9, 4, kWhite); },
         ".....\n.....\n.....\n...##\n...##\n"},
        {"a circle of radius 2", [](GUICanvas& c) { c.Circle(2, 2, 2, kWhite); },
         ".###.\n#...#\n#...#\n#...#\n.###.\n"},
        {"a circle mostly outside", [](GUICanvas& c) { c.Circle(0, 0, 2, kWhite); },
         ".....\n.....\n##...\n..#..\n..#..\n"},
    };
    for (const Case& c : cases) {
        // Five pixels over five units make one unit one pixel, so the coordinates in the table can
        // be read straight off the pictures.
        GUICanvas canvas(5, 5, 5, 5);
        c.draw(canvas);
        EXPECT_EQ(Picture(canvas), c.picture) << c.name;
    }
}

TEST(GUICanvasTest, ALineWhollyOutsideDrawsNothingButMovesThePen) {
    GUICanvas canvas(8, 8, 1, 1);
    canvas.Line(2, 2, 3, 5, kWhite);
    EXPECT_EQ(Drawn(canvas), 0);
    // From the pen at (3, 5) straight down stays outside; from (0, 0) it would cross the image.
    canvas.LineTo(3, 0.5f, kWhite);
    EXPECT_EQ(Drawn(canvas), 0);
    canvas.MoveTo(0, 0.5f);
    canvas.LineTo(0.5f, 0.5f, kWhite);
    // At 8 pixels per unit the line runs from column 0 to column 4, and both ends are drawn, which
    // makes five pixels.
    EXPECT_EQ(Drawn(canvas), 5);
}

TEST(GUICanvasTest, UnitsMapOntoPixelsThroughOriginAndScale) {
    // Slip -1 … 3 over 8 pixels, force 0 … 100 over 4 pixels.
    GUICanvas canvas(8, 4, -1, 0, 4, 100);
    // The scales are pixels per unit: 8 / 4 = 2 across and 4 / 100 = 0.04 up.
    EXPECT_FLOAT_EQ(canvas.ScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleY(), 0.04f);
    // Slip 0 lies one unit right of the origin, so it starts at column 2, and half a unit is one
    // pixel wide. Force 50 gives row 2, and 25 is one pixel high.
    canvas.Fill(0, 50, 0.5f, 25, kWhite);
    EXPECT_EQ(Picture(canvas), "........\n..#.....\n........\n........\n");
    // Resizing replaces the unit rectangle, not the image: 4 pixels over 4 units now give a
    // vertical scale of 1.
    canvas.ResizeCanvas(0, 0, 8, 4);
    EXPECT_EQ(canvas.PixelsWidth(), 8.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleY(), 1.0f);
    EXPECT_EQ(Drawn(canvas), 1) << "resizing keeps the pixels";
}

TEST(GUICanvasTest, AlphaReplacesTheColoursOwnOnlyWhenSet) {
    GUICanvas canvas(2, 1, 2, 1);
    canvas.Fill(0, 0, 1, 1, Color{1, 0.5f, 0, 0.25f});
    // 0.5 * 255 is 127.5 and becomes 127; 0.25 * 255 is 63.75 and becomes 63.
    EXPECT_EQ(canvas.pixel(0, 0), (Color32{255, 127, 0, 63})) << "channels are cut, not rounded";
    canvas.SetAlpha(0.5f);
    canvas.Fill(1, 0, 1, 1, kRed);
    EXPECT_EQ(canvas.pixel(1, 0), (Color32{255, 0, 0, 127}));
    canvas.SetAlpha(2.0f);
    canvas.Clear(Color{0, 0, 0, 0});
    // An alpha of 2 is limited to 255, and it also replaces the zero alpha of the colour given to
    // Clear.
    EXPECT_EQ(canvas.pixel(0, 0), (Color32{0, 0, 0, 255}));
}

TEST(GUICanvasTest, SaveAndRestoreKeepTheBackground) {
    GUICanvas canvas(4, 4, 4, 4);
    canvas.Restore();
    EXPECT_EQ(Drawn(canvas), 0) << "restore before any save changes nothing";
    canvas.LineH(1, kWhite);
    canvas.Save();
    canvas.LineV(2, kRed);
    // The row and the column have four pixels each and share one, so seven are drawn.
    EXPECT_EQ(Drawn(canvas), 7);
    canvas.Restore();
    EXPECT_EQ(Picture(canvas), "....\n....\n####\n....\n");
}

TEST(GUICanvasTest, TheTextureIsUploadedOncePerChangeAndDrawnAtItsPixelSize) {
    GUICanvas canvas(4, 2, 4, 2);
    const auto texture = canvas.GetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->format, engine::TextureFormat::ARGB32);
    EXPECT_FALSE(texture->mipmaps);
    const auto before = texture->version();
    canvas.GetTexture();
    EXPECT_EQ(texture->version(), before) << "nothing changed, nothing uploaded";
    canvas.Fill(1, 1, 1, 1, kWhite);
    // Drawing alone does not touch the texture; this call uploads the changed pixels and raises
    // the version.
    canvas.GetTexture();
    EXPECT_GT(texture->version(), before);
    // The pixels are stored row by row, so (1, 1) in a width of 4 is index 5.
    EXPECT_EQ(texture->GetPixels32()[1 * 4 + 1].a, 255);
    const auto after = texture->version();
    canvas.GetTexture();
    EXPECT_EQ(texture->version(), after);
    canvas.DestroyTexture();
    EXPECT_FALSE(canvas.GetTexture());
}

TEST(GUICanvasTest, SplineBendsThroughItsEndsAndANegativeStepCountDrawsNothing) {
    GUICanvas canvas(11, 11, 10, 10);
    // The arguments are start, start tangent, end and end tangent, followed by the colour and the
    // number of steps.
    canvas.SpLine({0, 0}, {0, 0}, {10, 10}, {0, 0}, kWhite, -1);
    EXPECT_EQ(Drawn(canvas), 0);
    // Tangents along x: x runs evenly while y eases in and out, flat at both ends.
    canvas.SpLine({0, 0}, {10, 0}, {10, 10}, {10, 0}, kWhite);
    EXPECT_EQ(canvas.pixel(0, 0).a, 255);
    EXPECT_EQ(canvas.pixel(10, 10).a, 255);
    EXPECT_EQ(canvas.pixel(5, 5).a, 255);
    EXPECT_EQ(canvas.pixel(1, 1).a, 0) << "it starts flat, below the diagonal";
    // A tenth of the way along, y is 10 * (3 * 0.01 - 2 * 0.001) = 0.28, which at 1.1 pixels per
    // unit is still in row 0.
    EXPECT_EQ(canvas.pixel(1, 0).a, 255);
}

TEST(GUICanvasTest, LineGraphDrawsOneSeriesPerExtraFloatInTheSeriesColours) {
    GUICanvas canvas(5, 5, 5, 5);
    // Records (x, y1, y2): y1 flat at 1, y2 flat at 3.
    canvas.LineGraph({0, 1, 3, 4, 1, 3}, 3);
    EXPECT_EQ(canvas.pixel(2, 1), Color32(GUICanvas::COLORS[0]));
    EXPECT_EQ(canvas.pixel(2, 3), (Color32{255, 235, 4, 255})) << "yellow";
    EXPECT_EQ(Drawn(canvas), 10);
    // A single record has no second point to draw to, and records of one float have an x but no
    // series.
    for (const auto& [values, size] :
         {std::pair{std::vector<float>{0, 1, 3}, 3}, std::pair{std::vector<float>{0, 1, 2, 3}, 1}}) {
        GUICanvas empty(5, 5, 5, 5);
        empty.LineGraph(values, size);
        EXPECT_EQ(Drawn(empty), 0) << values.size() << " floats in records of " << size;
    }
}

TEST(GUICanvasTest, BiasCurvesFollowTheBiasFunction) {
    GUICanvas canvas(21, 21, 1, 1);
    EXPECT_FLOAT_EQ(canvas.Bias(0.3f, 0.5f), 0.3f);
    // At 0.5 the function returns the bias itself: a bias of 0.25 means the exponent 2, and 0.5
    // squared is 0.25. A bias of 0.5 leaves the value as it is, and negative values mirror
    // positive ones.
    EXPECT_NEAR(canvas.Bias(0.5f, 0.25f), 0.25f, 1e-4f);
    EXPECT_NEAR(canvas.Bias(-0.5f, 0.25f), -0.25f, 1e-4f);
    EXPECT_NEAR(canvas.Bias(0.5f, 0.75f), 0.75f, 1e-4f);
    canvas.BiasCurve({0, 0}, {1, 1}, 0.25f, kWhite);
    // At 21 pixels per unit, 0.5 falls in column 10 and 0.25 in row 5. A straight line would pass
    // through (10, 10) instead.
    EXPECT_EQ(canvas.pixel(10, 5).a, 255) << "half way along, a quarter of the way up";
    EXPECT_EQ(canvas.pixel(10, 10).a, 0);
}

// A fresh canvas caches the bias −1 with exponent 0; it must not answer 1 for it (x^0) but 0 as for any bias
// of 0 or less.
TEST(GUICanvasTest, AFreshBiasCacheDoesNotAnswerForABiasItNeverComputed) {
    GUICanvas canvas(1, 1, 1, 1);
    // This has to be the first call on the canvas, since a later one would find the cache already
    // filled with a computed bias.
    EXPECT_FLOAT_EQ(canvas.BiasRaw(0.3f, -1.0f), 0.0f);
    EXPECT_NEAR(canvas.BiasRaw(0.5f, 0.25f), 0.25f, 1e-4f);
    EXPECT_NEAR(canvas.BiasRaw(0.5f, 0.25f), 0.25f, 1e-4f) << "from the cache now";
    EXPECT_FLOAT_EQ(canvas.BiasRaw(0.5f, 1.0f), 1.0f);
}

TEST(GUICanvasTest, FrictionCurvesRiseToThePeakAndRunOnAtTheDriftSlope) {
    GUICanvas canvas(100, 50, 10, 5);
    // The arguments are the peak (1, 4), the point (3, 2) and a slope of 0 after it. At 10 pixels
    // per unit these fall on pixels (10, 40) and (30, 20).
    canvas.FrictionCurve(1, 4, 3, 2, 0, kWhite);
    // Up to the peak at slip 1, down to (3, 2), flat on to the right edge.
    EXPECT_EQ(canvas.pixel(0, 0).a, 255);
    EXPECT_EQ(canvas.pixel(10, 40).a, 255);
    EXPECT_EQ(canvas.pixel(30, 20).a, 255);
    EXPECT_EQ(canvas.pixel(99, 20).a, 255);
    EXPECT_EQ(canvas.pixel(60, 40).a, 0);

    game::CarFrictionCurve curve;
    GUICanvas plain(100, 50, 10, 40), scaled(100, 50, 10, 40);
    game::CarWheelFriction::DrawFrictionCurve(plain, game::CarWheelFriction::MCsideways, curve, kWhite);
    // A scale of 1 must give the same image as the unscaled call, pixel for pixel, while 0.5
    // further down must change it.
    game::CarWheelFriction::DrawScaledFrictionCurve(scaled, game::CarWheelFriction::MCsideways, curve, 1.0f, kWhite);
    EXPECT_EQ(plain.pixels(), scaled.pixels());
    EXPECT_GT(Drawn(plain), 100);
    GUICanvas wide(100, 50, 10, 40);
    game::CarWheelFriction::DrawScaledFrictionCurve(wide, game::CarWheelFriction::MCsideways, curve, 0.5f, kWhite);
    EXPECT_NE(wide.pixels(), plain.pixels());
}

// A zero-sized canvas or unit rectangle would scale by infinity; bad numbers would be cast to pixels.
TEST(GUICanvasTest, EmptyCanvasesAndBadNumbersDrawNothingAndNeverHang) {
    // These shapes all lie within a unit square, so in the loop below it is the canvas that is bad
    // and not the arguments.
    const auto drawAll = [](GUICanvas& c) {
        c.Line(0, 0, 1, 1, kWhite);
        c.Grid(0.5f, 0.5f, kWhite);
        c.Circle(0.5f, 0.5f, 0.5f, kWhite);
        c.Fill(0, 0, 1, 1, kWhite);
        c.FrictionCurve(0.2f, 0.5f, 0.6f, 0.4f, 0, kWhite);
    };
    for (const auto& [pw, ph, uw, uh] :
         {std::tuple{0, 4, 1.0f, 1.0f}, std::tuple{4, 0, 1.0f, 1.0f}, std::tuple{4, 4, 0.0f, 1.0f},
          std::tuple{4, 4, 1.0f, 0.0f}, std::tuple{4, 4, -1.0f, 1.0f}, std::tuple{-3, 4, 1.0f, 1.0f}}) {
        GUICanvas canvas(pw, ph, uw, uh);
        // Dividing 4 pixels by 0 units would give infinity, so a finite scale is required even
        // from a canvas that can't be drawn on.
        EXPECT_TRUE(std::isfinite(canvas.ScaleX()) && std::isfinite(canvas.ScaleY()));
        drawAll(canvas);
        EXPECT_EQ(Drawn(canvas), 0) << pw << "x" << ph << " over " << uw << "x" << uh;
        canvas.GUIStretchDrawWidth(0, 0, 10);
    }
    GUICanvas canvas(8, 8, 1, 1);
    // A grid step of zero or less would never reach the far edge, and a step of 1e-30 would take
    // about 1e30 lines to cross one unit.
    canvas.Grid(0, -1, kWhite);
    canvas.Grid(kNaN, 1e-30f, kWhite);
    canvas.Line(kNaN, 0, 1, kInf, kWhite);
    canvas.Line(0.5f, 0.5f, 0.5f, 0.5f, kWhite);
    canvas.Circle(0.5f, 0.5f, kInf, kWhite);
    canvas.Fill(0, 0, kInf, 1, kWhite);
    canvas.FrictionCurve(0, 1, 1, 1, 0, kWhite);
    // The limit is two rows of the eight-pixel width; the infinite fill alone would cover all 64
    // pixels if it were let through.
    EXPECT_LE(Drawn(canvas), 16) << "a point and the flat tail at most";
}

}  // namespace
}  // namespace game_test
