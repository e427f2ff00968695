/*
 * Checks the window backend's helpers with plain values, without a WindowApp. Fill polygons are
 * boiled down to area and centroid, so the tests don't depend on how many points a fan has or
 * where they start. The cache test counts how often a payload gets refilled, and the rich text
 * test compares stripped strings. The input test feeds mouse calls to a bridge, publishes them,
 * steps a runtime and reads the result back from the engine's global Input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/sdl_gl/InputBridge.h"
#include "engine/backend/sdl_gl/ResourceCache.h"
#include "engine/backend/sdl_gl/RichText.h"
#include "engine/backend/sdl_gl/UiGeometry.h"
#include "engine/input/Input.h"
#include "tests/support/engine/TestRuntime.h"

namespace engine_test {
namespace {

using engine::Image;
using engine::Vector2;
using engine::window::UiGeometry;

// Area and centroid of a triangle fan (first point shared).
struct FanShape {
    float area = 0;
    Vector2 centroid;
};

// Splits the fan into triangles (0, i, i+1). The loop bound adds to i instead of subtracting from
// the unsigned size, so an empty fan or one with fewer than three points gives area 0.
FanShape Measure(const std::vector<Vector2>& fan) {
    FanShape shape;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
        // Half the cross product is the triangle's area. The absolute value makes both windings
        // count alike, and it makes folded triangles add to the total instead of cancelling out.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        shape.area += area;
        // A triangle's centroid is (a + b + c) / 3, weighted here by its area. The unit square
        // gives two halves with centroids (2/3, 1/3) and (1/3, 2/3), which sum to (0.5, 0.5).
        shape.centroid = shape.centroid + (a + b + c) * (area / 3.0f);
    }
    if (shape.area > 0) shape.centroid = shape.centroid / shape.area;
    return shape;
}

// One fill and the shape expected from it, in the unit square with y up.
struct RadialCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 centroid;
};

TEST(UiGeometryTest, RadialFillsCoverTheRightShareOnTheRightSide) {
    using M = Image::FillMethod;
    // The fill covers the square, not an inscribed circle, so a full one has area 1. Clockwise
    // from the bottom goes left first, hence the lower left quarter at (0.25, 0.25). Half of the
    // corner quarter is the triangle (0,0), (0,1), (1,1), whose centroid is (1/3, 2/3).
    const RadialCase cases[] = {
        {"full circle", M::Radial360, 0, true, 1.0f, 1.0f, {0.5f, 0.5f}},
        {"quarter clockwise from the bottom", M::Radial360, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}},
        {"quarter counter-clockwise from the bottom", M::Radial360, 0, false, 0.25f, 0.25f, {0.75f, 0.25f}},
        {"half clockwise from the top", M::Radial360, 2, true, 0.5f, 0.5f, {0.75f, 0.5f}},
        {"half of a half circle on the bottom edge", M::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
        {"half of a corner quarter", M::Radial90, 0, true, 0.5f, 0.5f, {1.0f / 3, 2.0f / 3}},
        {"nothing", M::Radial360, 0, true, 0.0f, 0.0f, {0, 0}},
    };
    for (const RadialCase& c : cases) {
        const FanShape shape = Measure(UiGeometry::RadialFill(c.method, c.origin, c.clockwise, c.amount));
        EXPECT_NEAR(shape.area, c.area, 1e-3f) << c.name;
        // An empty fill has no centroid to compare.
        if (c.area > 0) {
            EXPECT_NEAR(shape.centroid.x, c.centroid.x, 0.02f) << c.name;
            EXPECT_NEAR(shape.centroid.y, c.centroid.y, 0.02f) << c.name;
        }
    }
}

TEST(UiGeometryTest, LinearFillsAndSlicesStayInsideTheWidget) {
    using M = Image::FillMethod;
    // Origin 1 anchors the fill at the far edge, so an amount of 0.3 starts at 1 - 0.3 = 0.7. An
    // amount above 1 is clamped to the whole widget.
    EXPECT_EQ(UiGeometry::LinearFill(M::Horizontal, 0, 0.3f), engine::Rect(0, 0, 0.3f, 1));
    EXPECT_EQ(UiGeometry::LinearFill(M::Horizontal, 1, 0.3f), engine::Rect(0.7f, 0, 0.3f, 1));
    EXPECT_EQ(UiGeometry::LinearFill(M::Vertical, 1, 2.0f), engine::Rect(0, 0, 1, 1));

    // The inner stops are 10 / 100 = 0.1 and 1 - 20 / 100 = 0.8.
    const auto roomy = UiGeometry::SliceStops(100.0f, 10.0f, 20.0f);
    EXPECT_FLOAT_EQ(roomy[1], 0.1f);
    EXPECT_FLOAT_EQ(roomy[2], 0.8f);
    // Borders wider than the widget meet in proportion instead of crossing over.
    const auto squeezed = UiGeometry::SliceStops(20.0f, 30.0f, 10.0f);
    // Borders of 30 and 10 need 40 in a width of 20, so both are halved to 15 and 5. The two stops
    // then coincide at 15 / 20 = 0.75.
    EXPECT_FLOAT_EQ(squeezed[1], 0.75f);
    EXPECT_FLOAT_EQ(squeezed[2], 0.75f);
}

// The count lives in the cached object itself, so a value that climbs to 3 shows the entry being
// refilled in place, not replaced by a new one.
struct Counted {
    int fills = 0;
};

TEST(ResourceCacheTest, RebuildsOnANewVersionOrANewSourceAtTheSameAddressAndDropsIdleEntries) {
    engine::window::ResourceCache<Counted> cache;
    static int slot;
    auto fill = [](Counted& c) { ++c.fills; };
    auto owner = std::make_shared<int>();
    // An aliasing pointer: it points at slot but shares ownership with owner. That lets two
    // sources have the same address and yet different lifetimes.
    std::shared_ptr<const void> first(owner, &slot);

    EXPECT_EQ(cache.Get(first, 1, fill).fills, 1);
    EXPECT_EQ(cache.Get(first, 1, fill).fills, 1);
    EXPECT_EQ(cache.Get(first, 2, fill).fills, 2);

    // Another object that lives where the first one did, with the same version, is no hit.
    first.reset();
    // Both references have to go, or the first source would still be alive when the second one
    // appears.
    owner.reset();
    auto otherOwner = std::make_shared<int>();
    const std::shared_ptr<const void> second(otherOwner, &slot);
    EXPECT_EQ(cache.Get(second, 2, fill).fills, 3);
    EXPECT_EQ(cache.uploads(), 3u);

    // The entry survives kIdleFrames frame ends without a Get and is dropped by the next one.
    for (std::uint64_t frame = 0; frame < decltype(cache)::kIdleFrames; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.size(), 1u);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(RichTextTest, TagsAreLeftOutOfTheDrawnText) {
    using engine::window::RichText;
    // A '<' that doesn't open a complete tag is ordinary text and stays.
    EXPECT_EQ(RichText::Plain("<b>Speed</b>: <color=#ff0000>42</color> <size=20>km/h</size>"), "Speed: 42 km/h");
    EXPECT_EQ(RichText::Plain("a < b and <color=red unclosed"), "a < b and <color=red unclosed");
}

struct TouchStep {
    // What happened since the last frame.
    bool press = false;
    bool release = false;
    // Negative means no move, since 0 is a valid position.
    float moveTo = -1;
    // What the engine saw in the frame; -1 for no touch.
    int phase;
};

TEST(InputBridgeTest, TheLeftButtonIsOneTouchThatBeginsMovesAndEndsOnce) {
    using P = engine::TouchPhase;
    // The tap row puts press and release in one frame. The engine must still see Began there and
    // Ended in the frame after, so the release is held back by a frame.
    const std::vector<TouchStep> script = {
        {.press = true, .phase = static_cast<int>(P::Began)},
        {.phase = static_cast<int>(P::Stationary)},
        {.moveTo = 50, .phase = static_cast<int>(P::Moved)},
        {.release = true, .phase = static_cast<int>(P::Ended)},
        {.phase = -1},
        // A tap between two frames still begins and ends.
        {.press = true, .release = true, .phase = static_cast<int>(P::Began)},
        {.phase = static_cast<int>(P::Ended)},
        {.phase = -1},
    };
    TestRuntime runtime;
    engine::window::InputBridge bridge;
    bridge.SetWindowHeight(100);
    int frame = 0;
    for (const TouchStep& step : script) {
        if (step.moveTo >= 0) bridge.OnMouseMove(static_cast<int>(step.moveTo), 40, 10, 0);
        if (step.press) bridge.OnMouseButton(1, true, 10, 40);
        if (step.release) bridge.OnMouseButton(1, false, 10, 40);
        // Publishing comes before the step so that the frame sees this row's events and not those
        // of the row before.
        bridge.Publish();
        runtime.Step();
        if (step.phase < 0) {
            EXPECT_EQ(engine::Input::touchCount(), 0) << "frame " << frame;
        } else {
            ASSERT_EQ(engine::Input::touchCount(), 1) << "frame " << frame;
            EXPECT_EQ(static_cast<int>(engine::Input::GetTouch(0).phase), step.phase) << "frame " << frame;
            // Window y runs down and engine y runs up: 100 - 40 = 60.
            EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.y, 60.0f) << "frame " << frame;
        }
        ++frame;
    }
}

}  // namespace
}  // namespace engine_test
