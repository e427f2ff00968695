/*
 * Fixes the rotation conventions the rest of the math relies on: left-handed axes, Euler angles in
 * degrees, and the order in which the three turns apply. Rotations are judged by where they send
 * vectors or through SameRotation, because a quaternion and its negation describe the same turn.
 * Euler read-back is tested as a canonical form that must rebuild the rotation, not as an echo of
 * the input. Degenerate input such as zero vectors, opposite directions and vertical pitch has an
 * agreed result. The last test demands bit-exact output, unlike the tolerant checks before it.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "MathExpect.h"
#include "engine/math/Mathf.h"

namespace engine_test {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(Quaternion, EulerAxesFollowTheLeftHandedConventions) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  // turning right
        {{0, 90, 0}, Vector3::right, Vector3::back},    {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{90, 0, 0}, Vector3::forward, Vector3::down},  // nose down
        {{90, 0, 0}, Vector3::up, Vector3::forward},    {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{0, 0, 90}, Vector3::right, Vector3::up},  // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},       {{0, 0, 180}, Vector3::up, Vector3::down},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler << " * " << c.in;
        // Each row turns about a single axis, so the Euler vector doubles as an unnormalised axis
        // and its length as the angle. For -90 this gives +90 about the negated axis, which is the
        // same turn.
        EXPECT_TRUE(Near(Quaternion::AngleAxis(c.euler.magnitude(), c.euler) * c.in, c.out)) << c.euler;
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // Each case gives a different answer under any other order.
    const Case cases[] = {
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 90}, Vector3::right, Vector3::up},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler << " * " << c.in;

    const Vector3 e{30, 50, 70};
    // In a product the rightmost factor acts first, so Z stands last and Y first.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) *
                                                       Quaternion::Euler(0, 0, e.z)));
}

// Pitch reads back within 0 to 90 or 270 to 360, and the other two angles within 0 to 360. A pitch
// of 100 lies outside, so it returns as pitch 80 with heading and roll both turned by 180.
// Negative input comes back with 360 added, such as -30 as 330.
TEST(Quaternion, EulerAnglesReadBackAsTheCanonicalDecomposition) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{30, 45, 60}, {30, 45, 60}},       {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, 0}, {10, 10, 0}},  {{180, 0, 0}, {0, 180, 180}},       {{100, 0, 0}, {80, 180, 180}},
        {{89, 20, 10}, {89, 20, 10}}, {{-89, 200, 350}, {271, 200, 350}}, {{0, 0, -1e-3f}, {0, 0, 359.999f}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(Near(e, c.out, 2e-3f)) << c.in;
    }
}

// EXPECT_NEAR knows nothing of wrapping at 360. A rounding residue just below zero that was
// wrapped to 359.999 would therefore fail for the pitch, and for the heading at 0.
TEST(Quaternion, BodyOnItsRoofReadsBackHeadingAndRoll) {
    const float headings[] = {0, 1, 30, 45, 90, 135, 179, 180, 181, 225, 270, 300, 359};
    for (float h : headings) {
        const Vector3 e = Quaternion::Euler(0, h, 180).eulerAngles();
        EXPECT_NEAR(e.x, 0.0f, 1e-3f) << h;
        EXPECT_NEAR(e.y, h, 1e-3f) << h;
        EXPECT_NEAR(e.z, 180.0f, 1e-3f) << h;
    }
}

TEST(Quaternion, EulerAnglesStayInRangeAndRebuildTheRotation) {
    // The grid covers 13 * 17 * 9 = 1989 orientations, including vertical pitches and full turns
    // where rounding falls on the range limits.
    for (int x = -180; x <= 180; x += 30)
        for (int y = -360; y <= 360; y += 45)
            for (int z = -180; z <= 180; z += 45) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(e[i], 0.0f);
                    // The upper limit is strict. Adding 360 to a tiny negative float rounds to
                    // exactly 360, so wrapping has to deal with that case.
                    EXPECT_LT(e[i], 360.0f);
                }
                EXPECT_TRUE(e.x <= 90.0f + 1e-3f || e.x >= 270.0f - 1e-3f) << e;
                // Different angle triples can describe one orientation, so the rebuilt rotation is
                // compared and not the angles.
                EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-3f)) << x << ' ' << y << ' ' << z << " -> " << e;
            }
}

// At a pitch of 90 heading and roll turn about the same vertical line, and only their combination
// is defined. Roll is set to 0 and the heading takes up the rest: 30 and 20 become a heading of
// 10.
TEST(Quaternion, StraightUpOrDownFoldsRollIntoHeading) {
    const Quaternion q = Quaternion::Euler(90, 30, 20);
    const Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.x, 90.0f, 1e-2f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    EXPECT_NEAR(Quaternion::Euler(-90, 0, 0).eulerAngles().x, 270.0f, 1e-2f);
}

TEST(Quaternion, LookRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // The length of the view vector has no effect.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward * 5.0f), Quaternion::identity);
    EXPECT_TRUE(Near(Quaternion::LookRotation({1, 0, 1}).eulerAngles(), {0, 45, 0}));

    const Quaternion right = Quaternion::LookRotation(Vector3::right);
    EXPECT_TRUE(Near(right * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(right * Vector3::up, Vector3::up));

    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));

    // Only the part of up at right angles to the view counts. Removing the part along forward from
    // (0, 1, 1) leaves plain up, so there is no tilt.
    const Quaternion tilted = Quaternion::LookRotation({0, 0, 1}, {0, 1, 1});
    EXPECT_TRUE(Near(tilted * Vector3::up, Vector3::up));

    // Up along the view: no roll is defined, but forward still lands on the view.
    for (const Vector3& view : {Vector3::up, Vector3::down, Vector3::back}) {
        const Quaternion q = Quaternion::LookRotation(view, view);
        EXPECT_TRUE(Near(q * Vector3::forward, view)) << view;
    }
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::back) * Vector3::forward, Vector3::back));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::back) * Vector3::up, Vector3::up));
}

// Opposite vectors have a zero cross product, so the axis has to come from elsewhere, and any
// perpendicular one will do. The test therefore checks only where the start vector lands and that
// the quaternion has unit length. Input lengths do not matter.
TEST(Quaternion, FromToRotationIncludingOppositeAndParallel) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {{Vector3::forward, Vector3::right}, {Vector3::up, {1, 1, 0}}, {Vector3::right, Vector3::left},
                          {Vector3::up, Vector3::down},       {{2, 0, 0}, {3, 0, 0}},   {{1, 2, 3}, {-1, -2, -3}}};
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << " -> " << c.to;
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, AngleAxisRoundTrip) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, {0, 2, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::up));

    // The angle reads back as positive, so -70 about up becomes 70 about down. Code that compares
    // axes must allow for this flip.
    Quaternion::AngleAxis(-70, Vector3::up).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::down));

    // A rotation by nothing has no axis of its own; right is reported so that the caller still
    // gets a unit vector.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, CompositionInverseAndEquality) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 50, 60);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity);
    // Inverse accepts quaternions that are not of unit length, and maps the zero quaternion to the
    // identity instead of dividing by zero.
    EXPECT_TRUE(Near(Quaternion::Inverse({0, 0, 0, 2}) * v, v));
    EXPECT_EQ(Quaternion::Inverse({0, 0, 0, 0}), Quaternion::identity);

    // q and -q are the same rotation.
    EXPECT_EQ(a, Quaternion(-a.x, -a.y, -a.z, -a.w));
    // Equality is tolerant but must still tell a one-degree turn from none. Their dot product is
    // cos(0.5 degrees) = 0.999962, so a tolerance on the dot has to be tighter than 3.8e-5.
    EXPECT_NE(Quaternion::Euler(0, 1, 0), Quaternion::identity);
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 3}), Quaternion::identity);
}

TEST(Quaternion, InterpolationAndAngles) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, quarter), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(quarter, Quaternion(-quarter.x, -quarter.y, -quarter.z, -quarter.w)), 0.0f);

    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 2.0f), quarter));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Halfway along, the straight chord and the arc point the same way, so Lerp agrees with Slerp
    // here. At other parameters strictly between the ends the two generally differ.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, quarter, 0.5f), Quaternion::Euler(0, 45, 0)));

    // Both take the shorter arc when handed the negated end.
    const Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    // Without flipping the sign of one end, the halfway point would be a turn of 135 degrees the
    // other way instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Nearly equal ends must not divide by a vanishing sine.
    const Quaternion close = Quaternion::Euler(0, 0.001f, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, close, 0.5f), Quaternion::Euler(0, 0.0005f, 0)));

    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 200), quarter));
    // With no angle left to cover, the step must not be divided by it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(quarter, quarter, 5), quarter));
}

// The wheel solver skips the turn of an unsteered wheel's heading, which holds only while it changes no bit.
TEST(Quaternion, TurningAnObjectsForwardByNoAngleChangesNoBit) {
    // The unrotated case matters because its forward has zero components, where a changed sign of
    // zero would show up.
    const Vector3 eulers[] = {
        {0, 0, 0}, {0, 90, 0}, {12.5f, -37.0f, 3.25f}, {-89.0f, 179.0f, -45.0f}, {5e-4f, 1e-3f, -2e-4f}};
    for (const Vector3& euler : eulers)
        for (float none : {0.0f, -0.0f}) {
            SCOPED_TRACE(testing::Message() << euler << " by " << none);
            const Quaternion rotation = Quaternion::Euler(euler);
            const Vector3 forward = rotation * Vector3::forward;
            const Vector3 turned = Quaternion::AngleAxis(none, rotation * Vector3::up) * forward;
            // Comparing the raw bits is stricter than ==, which treats 0.0 and -0.0 as equal. Both
            // signs of a zero angle are tried for the same reason.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(turned.x), std::bit_cast<std::uint32_t>(forward.x));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(turned.y), std::bit_cast<std::uint32_t>(forward.y));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(turned.z), std::bit_cast<std::uint32_t>(forward.z));
        }
}

}  // namespace
}  // namespace engine_test
