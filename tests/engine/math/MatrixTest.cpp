/*
 * Checks the 4x4 matrix through its storage layout, its composition from position, rotation and
 * scale, its inverse, and its projection and look-at builders. Results are mostly compared by what
 * a matrix does to points and directions, which ties it to the quaternion and vector conventions.
 * Whole matrices go through NearMatrix, while vectors and rotations use the shared Near and
 * SameRotation helpers.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Matrix4x4.h"

namespace engine_test {
namespace {

using engine::Mathf;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-4f) {
    // The tolerance is absolute and applied per element, so large entries are held to the same gap
    // as small ones. Only the first differing index is reported, along with both matrices.
    for (int i = 0; i < 16; ++i)
        if (Mathf::Abs(a.m[i] - b.m[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << ":\n" << a << "vs\n" << b;
    return ::testing::AssertionSuccess();
}

// An element sits at row + 4 * column, so the translation in column 3 starts at index 0 + 4 * 3 =
// 12. Code that indexes m directly depends on this order.
TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.transpose().GetRow(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));

    Matrix4x4 m = Matrix4x4::identity;
    m.SetColumn(1, {5, 6, 7, 8});
    EXPECT_EQ(m(2, 1), 7.0f);
    m.SetRow(0, {9, 9, 9, 9});
    EXPECT_EQ(m(0, 1), 9.0f);
    // SetRow replaced only row 0 of the column written earlier, so the 6 below it must survive.
    EXPECT_EQ(m(1, 1), 6.0f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(20, 40, 60);
    const Vector3 scale{2, 3, 0.5f};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    EXPECT_TRUE(
        NearMatrix(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale)));
    // The 3x4 and full point products agree because the bottom row of a TRS matrix is 0, 0, 0, 1.
    // MultiplyVector leaves the translation out, so its expected value lacks the position.
    for (const Vector3& p : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{4, -5, 6}}) {
        const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected)) << p;
        EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected)) << p;
        EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p))) << p;
    }
    // The scale differs per axis, so the rotation comes back right only if the scale is taken out
    // of the axes first.
    EXPECT_TRUE(SameRotation(trs.rotation(), rotation));
    EXPECT_TRUE(Near(trs.lossyScale(), scale));
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f, 1e-4f);
}

// Both product orders are checked, and the perspective case covers a matrix whose bottom row is
// not 0, 0, 0, 1. Its point round trip includes the divide by w in both directions, which explains
// the wider tolerance.
TEST(Matrix4x4, InverseRoundTrips) {
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(20, 40, 60), {2, 3, 0.5f}),
        Matrix4x4::TRS({-100, 5, 0}, Quaternion::Euler(0, 180, 180), Vector3::one),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f),
        Matrix4x4::identity,
    };
    for (const Matrix4x4& m : cases) {
        const Matrix4x4 inv = m.inverse();
        EXPECT_TRUE(NearMatrix(m * inv, Matrix4x4::identity)) << m;
        EXPECT_TRUE(NearMatrix(inv * m, Matrix4x4::identity)) << m;
        const Vector3 p{0.5f, -2, 7};
        EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f)) << m;
    }
}

// Flattening one axis makes the determinant 0, and then the zero matrix is returned. Callers can
// test for that instead of receiving infinities.
TEST(Matrix4x4, SingularInverseIsZero) {
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToOpenGlDepth) {
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // A vertical field of 90 degrees has half-height equal to depth, and aspect 2 doubles the
    // half-width, so (2, 1, 1) lands on the corner. Depth is not linear: at z = 10 it is (101 * 10
    // - 200) / (99 * 10) = 0.818182.
    const Case cases[] = {{{0, 0, 1}, {0, 0, -1}},
                          {{0, 0, 100}, {0, 0, 1}},
                          {{2, 1, 1}, {1, 1, -1}},
                          {{-20, 10, 10}, {-1, 1, 0.818182f}},
                          {{5, 0, 10}, {0.25f, 0, 0.818182f}}};
    for (const Case& c : cases) EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-4f)) << c.view;
    // Clip w is the view depth.
    EXPECT_NEAR((p * Vector4(0, 0, 5, 1)).w, 5.0f, 1e-6f);
}

// The matrix maps object space to world space: its origin goes to the eye and its forward axis
// towards the target, here along +X. When eye and target coincide there is no direction, and only
// the translation remains.
TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
    const Vector3 eye{0, 5, -10};
    const Vector3 target{10, 5, -10};
    const Matrix4x4 m = Matrix4x4::LookAt(eye, target);
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::zero), eye));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3::right));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::up));
    // Its inverse is the view: the target lies straight ahead.
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(target), {0, 0, 10}, 1e-3f));
    EXPECT_TRUE(NearMatrix(Matrix4x4::LookAt(eye, eye), Matrix4x4::Translate(eye)));
}

// Near depth 1 maps to -1 and far depth 11 to 1, the same depth range as the perspective matrix.
TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint({4, -2, 1}), {1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 11}), {0, 0, 1}));
}

}  // namespace
}  // namespace engine_test
