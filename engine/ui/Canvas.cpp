/*
 * Fits a root canvas to the screen and registers every canvas with the event system. The scaling
 * setters store their value and call Refresh, which computes the factor and writes size, scale and
 * position to the RectTransform. Nested canvases are left alone by Refresh, so their own
 * scaleFactor_ stays at its initial value unless they were roots before.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Differs(const Vector2& a, const Vector2& b) { return a.x != b.x || a.y != b.y; }
bool Differs(const Vector3& a, const Vector3& b) { return a.x != b.x || a.y != b.y || a.z != b.z; }
}  // namespace

void Canvas::OnAttach() {
    // Must come before Refresh, which gives up when the object has no RectTransform.
    gameObject()->AddComponent<RectTransform>();
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->Service<EventSystem>().RegisterCanvas(this);
    Refresh();
}

void Canvas::OnDetach() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (EventSystem* events = runtime->FindService<EventSystem>()) events->UnregisterCanvas(this);
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    // Starts from this canvas and keeps overwriting on the way up, so the topmost one wins.
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* above = t->GetComponent<Canvas>()) root = above;
    return root;
}

void Canvas::SetScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    Refresh();
}

void Canvas::SetReferenceResolution(const Vector2& value) {
    // Keeps the divisors in ComputeScaleFactor at one or more.
    referenceResolution_ = Vector2(std::max(value.x, 1.0f), std::max(value.y, 1.0f));
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float value) {
    match_ = Mathf::Clamp01(value);
    Refresh();
}

void Canvas::SetConstantScaleFactor(float value) {
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(value > 0.0f)) {
        Log::Warning("Canvas: a scale factor must be positive");
        return;
    }
    constantScaleFactor_ = value;
    Refresh();
}

float Canvas::ComputeScaleFactor() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScaleFactor_;
    // Averaging logarithms treats doubling and halving as equal and opposite. A 2560x720 screen
    // against 1280x720 gives 1 and 0; at match 0.5 the factor is 2 to the power 0.5, about 1.41.
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    scaleFactor_ = ComputeScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Size times scale gives the screen again: 1920x1080 at factor 1.5 makes a 1280x720 rectangle.
    const Vector2 size = screen / scaleFactor_;
    const Vector3 scale(scaleFactor_, scaleFactor_, 1.0f);
    // Each property is compared first and written only if it differs, so a repeated Refresh on an
    // unchanged screen writes nothing.
    if (Differs(rt->anchorMin(), Vector2::zero) || Differs(rt->anchorMax(), Vector2::zero))
        rt->SetAnchors(Vector2::zero, Vector2::zero);
    if (Differs(rt->pivot(), Vector2(0.5f, 0.5f))) rt->SetPivot(Vector2(0.5f, 0.5f));
    if (Differs(rt->sizeDelta(), size)) rt->SetSizeDelta(size);
    if (Differs(rt->localScale(), scale)) rt->SetLocalScale(scale);
    const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    // With the pivot in the middle, the position is the screen's centre.
    if (Differs(rt->position(), centre)) rt->SetPosition(centre);
    if (rt->rotation() != Quaternion::identity) rt->SetRotation(Quaternion::identity);
}

void Canvas::RefreshAll() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (EventSystem* events = runtime->FindService<EventSystem>()) events->RefreshCanvases();
}

}  // namespace engine
