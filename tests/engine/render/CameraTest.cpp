/*
 * Checks the camera's conversions between world, viewport, screen and ray, and the rules that
 * choose and order cameras. RenderFixture sets an 800 × 600 screen, from which the expected pixel
 * numbers follow. Several tests go out and back, for example world to screen to world, so an error
 * in one direction shows as a mismatch. Others compare the point maths with the matrices, or
 * change enabled state, tag and depth and read the static camera queries again.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine_test {
namespace {

using engine::Camera;
using engine::Mathf;
using engine::Matrix4x4;
using engine::Object;
using engine::Ray;
using engine::Rect;
using engine::RenderTexture;
using engine::Vector3;

class CameraTest : public RenderFixture {};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(CameraTest, PointAheadLandsInTheMiddleAndSidesWhereTheyShould) {
    Camera* camera = MakeCamera("cam", {0, 0, -10});
    // The middle of 800 × 600 is (400, 300), and z carries the distance ahead of the camera: from
    // -10 to 0 is 10.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {400, 300, 10}, 1e-3f);
    // Right, up and in front: the screen grows right and upward from the bottom-left.
    const Vector3 upRight = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, 400);
    EXPECT_GT(upRight.y, 300);
    // Half the vertical field of view up reaches the top edge.
    const float top = 10.0f * Mathf::Tan(30.0f * Mathf::Deg2Rad);
    // At distance 10 the visible half height is 10 · tan 30°, about 5.77, which must land on the
    // top row, 600. This relies on a new camera having a vertical field of view of 60°.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, top, 0}).y, 600, 1e-2f);
}

TEST_F(CameraTest, TurningTheCameraTurnsTheView) {
    // Turned right by 90°, the camera looks along +X.
    Camera* camera = MakeCamera("cam", {0, 0, 0}, {0, 90, 0});
    ExpectNear(camera->WorldToScreenPoint({5, 0, 0}), {400, 300, 5}, 1e-2f);
    // A point straight to the side has a depth of about zero, so this bound depends on the tiny
    // sign left by the rotation.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, 5}).z, 0.0f) << "+Z is now to the left, not in front";
}

TEST_F(CameraTest, ScreenRaysPassThroughTheWorldPointsTheyCameFrom) {
    Camera* camera = MakeCamera("cam", {3, 4, -8}, {20, -30, 0});
    camera->fieldOfView = 50;
    for (const Vector3 point : {Vector3(0, 0, 5), Vector3(-2, 1, 7), Vector3(4, 3, 1)}) {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const Ray ray = camera->ScreenPointToRay(screen);
        // For a unit direction the dot product is the distance along the ray to the spot nearest
        // the point. If the ray passes through the point, GetPoint returns the point itself.
        const float along = Vector3::Dot(point - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), point, 1e-3f, "ray misses the point");
        // The ray starts on the near plane, not at the camera. Off the centre that start lies
        // somewhat farther away than nearClipPlane, hence the wide tolerance.
        EXPECT_NEAR(Vector3::Distance(ray.origin, camera->transform()->position()), camera->nearClipPlane, 0.2f);
        ExpectNear(camera->ScreenToWorldPoint(screen), point, 1e-3f, "screen point does not read back");
    }
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixels) {
    Camera* camera = MakeCamera("cam", {0, 0, -10});
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 0.5f);
    // The rect is in fractions of the screen: half of 800 and half of 600 give 400 × 300 pixels,
    // starting at x = 400.
    EXPECT_EQ(camera->pixelRect(), Rect(400, 0, 400, 300));
    EXPECT_FLOAT_EQ(camera->aspect(), 4.0f / 3.0f);
    // Screen points include the rect's offset: the middle is 400 + 400 / 2 = 600 across and 300 /
    // 2 = 150 up.
    ExpectNear(camera->WorldToScreenPoint(Vector3::zero), {600, 150, 10}, 1e-3f);

    camera->targetTexture = std::make_shared<RenderTexture>(256, 128);
    // The rect applies to the texture too, so it goes back to full size; the half rect would give
    // 128 × 64.
    camera->rect = Rect(0, 0, 1, 1);
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_EQ(camera->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, ViewportPointsAtADepthReadBack) {
    for (const bool ortho : {false, true}) {
        Camera* camera = MakeCamera(ortho ? "ortho" : "perspective", {1, 2, 3}, {10, 40, 0});
        camera->orthographic = ortho;
        // The third component is the depth in front of the camera, in world units, while the first
        // two are fractions of the view.
        const Vector3 viewport(0.25f, 0.8f, 12.0f);
        const Vector3 world = camera->ViewportToWorldPoint(viewport);
        ExpectNear(camera->WorldToViewportPoint(world), viewport, 1e-4f, ortho ? "ortho" : "perspective");
    }
}

// The renderer draws with the matrices; picking and visibility use the point maths. They must agree.
TEST_F(CameraTest, MatricesPlacePointsWhereTheViewportMathsDoes) {
    for (const bool ortho : {false, true}) {
        Camera* camera = MakeCamera("cam", {2, 1, -6}, {15, -25, 0});
        camera->orthographic = ortho;
        const Matrix4x4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (const Vector3 point : {Vector3(0, 0, 4), Vector3(-3, 2, 9), Vector3(1, -1, 2)}) {
            // For the perspective case this result must already be divided by w, or it could not
            // match the viewport point.
            const Vector3 ndc = clip.MultiplyPoint(point);
            const Vector3 viewport = camera->WorldToViewportPoint(point);
            // Clip coordinates run from -1 to 1 and viewport ones from 0 to 1, so -1 becomes 0, 0
            // becomes 0.5 and 1 becomes 1.
            EXPECT_NEAR((ndc.x + 1) * 0.5f, viewport.x, 1e-4f) << (ortho ? "ortho" : "perspective");
            EXPECT_NEAR((ndc.y + 1) * 0.5f, viewport.y, 1e-4f) << (ortho ? "ortho" : "perspective");
        }
        ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4(Vector3::zero), {2, 1, -6}, 1e-5f);
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, OrthographicViewKeepsSizeWithDistance) {
    Camera* camera = MakeCamera("cam", {0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // orthographicSize is half the view's height, so y = 5 is the top edge at depth 10 and, in the
    // next check, at depth 100.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 5, 0}).y, 600, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 5, 90}).y, 600, 1e-3f);
    // Even from the corner pixel the ray points straight forward, since orthographic rays are
    // parallel.
    const Ray ray = camera->ScreenPointToRay({0, 0, 0});
    ExpectNear(ray.direction, Vector3::forward, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("plain", {});
    Camera* first = MakeCamera("first", {});
    Camera* second = MakeCamera("second", {});
    first->gameObject()->tag = "MainCamera";
    second->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object takes its camera out of the choice just as a disabled component does.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera was enabled throughout, yet main() was null above: the tag is required,
    // with no fallback.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesByDepth) {
    Camera* back = MakeCamera("back", {});
    Camera* front = MakeCamera("front", {});
    Camera* off = MakeCamera("off", {});
    back->depth = 5;
    front->depth = -1;
    off->SetEnabled(false);
    // The lower depth comes first, so front (-1) precedes back (5) although back was created
    // earlier.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front, back}));
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST_F(CameraTest, RenderRequestsWaitForTheWindow) {
    Camera* camera = MakeCamera("mirror", {});
    camera->Render();
    camera->Render();
    EXPECT_EQ(camera->pendingRenderRequests(), 2);
    // Taking the requests returns their number and clears it, so the second call gets 0.
    EXPECT_EQ(camera->TakeRenderRequests(), 2);
    EXPECT_EQ(camera->TakeRenderRequests(), 0);
}

}  // namespace
}  // namespace engine_test
