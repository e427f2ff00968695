/*
 * Turns a camera's pose, lens fields and viewport rectangle into matrices, rays and conversions
 * between world, viewport and screen points. Screen conversions are chained through viewport
 * space, and pixelRect() supplies both their pixel mapping and the aspect ratio, so a change there
 * shifts matrices, rays and points together. While enabled, a camera is listed in RenderWorld,
 * which main() and allCameras() search.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
// Smallest depth WorldToViewportPoint divides by in perspective; it keeps points level with the
// camera from dividing by zero.
constexpr float kMinDepth = 1e-6f;
}  // namespace

// Takes the first match in list order, so with several tagged cameras depth plays no part.
Camera* Camera::main() {
    RenderWorld* world = RenderWorld::Find();
    if (!world) return nullptr;
    for (Camera* camera : world->cameras())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderWorld* world = RenderWorld::Find();
    if (!world) return {};
    // cameras() returns a fresh vector, so filtering and sorting here leave RenderWorld's own
    // order alone.
    std::vector<Camera*> cameras = world->cameras();
    std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// Reading and clearing together means each request is handed out once; pendingRenderRequests()
// reads 0 afterwards.
int Camera::TakeRenderRequests() {
    const int taken = renderRequests_;
    renderRequests_ = 0;
    return taken;
}

void Camera::OnEnable() { RenderWorld::Current().Add(*this); }

void Camera::OnDisable() {
    // Find rather than Current, which would make a RenderWorld or abort without a Runtime.
    if (RenderWorld* world = RenderWorld::Find()) world->Remove(*this);
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Rect Camera::pixelRect() const {
    // The viewport rectangle is cut to the target, as the renderer's scissor would cut it.
    const float xMin = Mathf::Clamp01(rect.xMin()), yMin = Mathf::Clamp01(rect.yMin());
    const float xMax = Mathf::Clamp01(rect.xMax()), yMax = Mathf::Clamp01(rect.yMax());
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    // The Max turns an inverted rectangle into an empty one instead of a negative size. On an 800
    // pixel wide target, a rect from -0.25 to 0.5 covers pixels 0 to 400.
    return Rect::MinMaxRect(xMin * w, yMin * h, Mathf::Max(xMin, xMax) * w, Mathf::Max(yMin, yMax) * h);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rectangle reads as square, which spares the projection code a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::halfHeight() const {
    return orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale keeps the object's scale out of the view, in agreement with WorldToViewportPoint.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    const float halfW = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfW, halfW, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    // Not InverseTransformPoint: the view ignores the object's scale.
    const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (position - transform()->position());
    float k = 1.0f;
    // Points behind the camera keep their negative depth, so their x and y come out mirrored;
    // callers must check z before using them.
    if (!orthographic) k = Mathf::Abs(local.z) < kMinDepth ? kMinDepth : local.z;
    const float hh = halfHeight();
    // Orthographic with size 5 and aspect 2, local (5, 2.5, 7) gives x = (5/10 + 1)/2 = 0.75, y =
    // (2.5/5 + 1)/2 = 0.75, and z stays 7.
    return {(local.x / (hh * aspect() * k) + 1.0f) * 0.5f, (local.y / (hh * k) + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    // In perspective the offsets grow with z, so at z = 0 every viewport point lands on the
    // camera's position.
    const float k = orthographic ? 1.0f : position.z;
    const float hh = halfHeight();
    const Vector3 local{(2.0f * position.x - 1.0f) * hh * aspect() * k, (2.0f * position.y - 1.0f) * hh * k,
                        position.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    return {r.width > 0.0f ? (position.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (position.y - r.y) / r.height : 0.0f, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Vector3 onNear = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    // Orthographic rays run parallel; perspective rays fan out from the camera's position, which
    // needs a nonzero nearClipPlane to give a direction.
    const Vector3 direction = orthographic ? transform()->forward() : onNear - transform()->position();
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace engine
