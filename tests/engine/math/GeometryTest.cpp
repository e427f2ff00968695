/*
 * Checks rectangles, bounding boxes, planes and rays against figures worked out by hand. Edge
 * rules differ between the types: rectangles that only touch don't overlap, whereas touching boxes
 * do intersect. Rays normalise their direction, so the distances from the box and plane casts are
 * in world units whatever length was passed in.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine_test {
namespace {

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect r{10, 20, 30, 40};
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The rectangle spans x 10 to 40 and y 20 to 60. (40, 40) and (25, 60) lie on max edges and
    // are out, so two adjoining rectangles don't both contain a point on their shared edge.
    const Case cases[] = {{{10, 20}, true},  {{25, 40}, true},    {{40, 40}, false},
                          {{25, 60}, false}, {{9.9f, 30}, false}, {{39.9f, 59.9f}, true}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
    // z is ignored.
    EXPECT_TRUE(r.Contains(Vector3(15, 25, 999)));

    // The same area described from its opposite corner. With negative sizes the plain test finds
    // nothing between min and max; the flag allows for the inversion.
    const Rect inverted{40, 60, -30, -40};
    EXPECT_FALSE(inverted.Contains(Vector2(25, 40)));
    EXPECT_TRUE(inverted.Contains(Vector2(25, 40), true));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {{{5, 5, 10, 10}, true},   {{10, 0, 5, 5}, false}, {{2, 2, 1, 1}, true},
                          {{-5, -5, 20, 20}, true}, {{0, 11, 5, 5}, false}, {{-1, 0, 1, 10}, false}};
    for (const Case& c : cases) {
        // Asked both ways round, since the answer must not depend on which rectangle is the
        // receiver.
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other;
    }
    const Rect inverted{15, 15, -10, -10};
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
}

TEST(Rect, EdgesAndDerivedValues) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, Rect(1, 2, 4, 8));
    EXPECT_EQ(r.center(), Vector2(3, 6));
    EXPECT_EQ(r.size(), Vector2(4, 8));
    EXPECT_EQ(r.position(), Vector2(1, 2));
    // Moving one edge keeps the opposite one: xMax stays 5, so the width grows from 4 to 5.
    // SetYMax(4) likewise keeps yMin at 2 and leaves a height of 2, while SetCenter keeps the
    // size.
    r.SetXMin(0);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.width, 5.0f);
    r.SetYMax(4);
    EXPECT_EQ(r.height, 2.0f);
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-2.5f, -1, 5, 2));
}

TEST(Bounds, BuiltFromSizeAndGrownByEncapsulate) {
    // The second argument is the full size; extents hold half of it.
    Bounds b{{0, 0, 0}, {2, 4, 6}};
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(1, 2, 3));

    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(5, 2, 3));
    b.Encapsulate(Bounds{{0, -10, 0}, {1, 1, 1}});
    EXPECT_EQ(b.min(), Vector3(-1, -10.5f, -3));
    // Expand adds to the full size, so each side moves by 1 and the max goes from (5, 2, 3) to (6,
    // 3, 4).
    b.Expand(2.0f);
    EXPECT_EQ(b.max(), Vector3(6, 3, 4));

    // A box of no size still counts as its point, so the result spans 1 to 3 and centres on 2.
    Bounds fromPoint{{3, 3, 3}, Vector3::zero};
    fromPoint.Encapsulate(Vector3(1, 1, 1));
    EXPECT_EQ(fromPoint.center, Vector3(2, 2, 2));
    EXPECT_EQ(fromPoint.size(), Vector3(2, 2, 2));
}

TEST(Bounds, ContainmentIntersectionAndDistance) {
    const Bounds b{{0, 0, 0}, {2, 2, 2}};
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds{{2, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(b.Intersects(Bounds{{2.1f, 0, 0}, {2, 2, 2}}));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b.ClosestPoint({3, -5, 0.5f}), Vector3(1, -1, 0.5f));
    // The closest point is (1, -1, 0.5), leaving gaps of 2 and 4 and a squared distance of 20.
    EXPECT_EQ(b.SqrDistance({3, -5, 0.5f}), 4.0f + 16.0f);
    EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0.0f);
}

TEST(Bounds, IntersectRay) {
    const Bounds b{{0, 0, 10}, {2, 2, 2}};
    float distance = -1;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero, Vector3::forward), distance));
    EXPECT_NEAR(distance, 9.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3::zero, Vector3::back)));
    EXPECT_FALSE(b.IntersectRay(Ray({5, 0, 0}, Vector3::forward)));
    // A ray starting inside the box hits at distance 0, not at the face where it leaves.
    EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 10}, Vector3::up), distance));
    EXPECT_EQ(distance, 0.0f);
}

TEST(Plane, NormalAndDistanceFromPointOrThreePoints) {
    // The normal is normalised from length 3, and distance is minus its dot product with the
    // point: -2. A point's signed distance is the dot product plus that, so y = 7 gives 5.
    const Plane floor(Vector3::up * 3.0f, Vector3(5, 2, 5));
    EXPECT_EQ(floor.normal, Vector3::up);
    EXPECT_EQ(floor.distance, -2.0f);
    EXPECT_EQ(floor.GetDistanceToPoint({0, 7, 0}), 5.0f);
    EXPECT_EQ(floor.GetDistanceToPoint({0, 0, 0}), -2.0f);
    EXPECT_TRUE(floor.GetSide({0, 3, 0}));
    EXPECT_FALSE(floor.GetSide({0, 1, 0}));
    EXPECT_EQ(floor.ClosestPointOnPlane({1, 9, 1}), Vector3(1, 2, 1));

    // The winding a, b, c decides which side is positive.
    const Plane wound(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(wound.normal, Vector3::up);
    EXPECT_EQ(wound.distance, -1.0f);
    EXPECT_EQ(Plane(Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(0, 1, 1)).normal, Vector3::down);
}

TEST(Plane, Raycast) {
    const Plane floor(Vector3::up, Vector3(0, 2, 0));
    float enter = -1;
    EXPECT_TRUE(floor.Raycast(Ray({0, 10, 0}, {0, -5, 0}), enter));
    EXPECT_NEAR(enter, 8.0f, 1e-5f);
    // The height to fall is 1, but along the normalised diagonal that takes sqrt(2).
    EXPECT_TRUE(floor.Raycast(Ray({0, 3, 0}, {1, -1, 0}), enter));
    EXPECT_NEAR(enter, std::sqrt(2.0f), 1e-5f);
    EXPECT_FALSE(floor.Raycast(Ray({0, 10, 0}, Vector3::right), enter));
    EXPECT_EQ(enter, 0.0f);
    // A plane behind the ray returns false yet sets enter to -8, while a parallel ray sets it to
    // 0; a caller must check the result and not just enter.
    EXPECT_FALSE(floor.Raycast(Ray({0, 10, 0}, Vector3::up), enter));
    EXPECT_NEAR(enter, -8.0f, 1e-5f);
}

TEST(Ray, DirectionIsNormalized) {
    const Ray ray({1, 0, 0}, {0, 0, 10});
    EXPECT_EQ(ray.direction, Vector3::forward);
    EXPECT_EQ(ray.GetPoint(3), Vector3(1, 0, 3));
}

}  // namespace
}  // namespace engine_test
