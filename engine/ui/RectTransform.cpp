#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {
// Below this the rectangle is seen edge on and a screen point has no place in it.
constexpr float kEdgeOnCosine = 1e-6f;

// How far outside its edges a screen point still hits a rectangle, in screen pixels.
constexpr float kEdgeSlackPixels = 0.01f;

bool SameExactly(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The edge slack in the rectangle's own units, one of which spans `pixelsPerUnit` screen pixels.
float LocalSlack(float pixelsPerUnit) { return pixelsPerUnit > 0.0f ? kEdgeSlackPixels / pixelsPerUnit : 0.0f; }
}  // namespace

void RectTransform::OnAttach() {
    TakeLocalPosition();
    // Children laid out under the plain Transform this one replaced stay where they are.
    for (Transform* child : children())
        if (auto* childRect = ComponentCast<RectTransform>(child)) childRect->TakeLocalPosition();
}

void RectTransform::TakeLocalPosition() {
    syncedReference_ = AnchorReference();
    syncedLocal_ = localPosition();
    anchoredPosition_ = Vector2(syncedLocal_.x - syncedReference_.x, syncedLocal_.y - syncedReference_.y);
}

void RectTransform::OnParentChanged() {
    // The world pose was kept when the local position changed: measure the anchored position in the new parent.
    if (!SameExactly(localPosition(), syncedLocal_)) TakeLocalPosition();
    Apply(true);
}

RectTransform* RectTransform::parentRect() const { return ComponentCast<RectTransform>(parent()); }

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parentRt = parentRect();
    if (!parentRt) return Vector2::zero;
    const Rect parentArea = parentRt->rect();
    const Vector2 anchorPoint = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentArea.min() + Vector2::Scale(parentArea.size(), anchorPoint);
}

void RectTransform::Absorb() const {
    const Vector3& local = localPosition();
    if (SameExactly(local, syncedLocal_)) return;
    anchoredPosition_ = Vector2(local.x - syncedReference_.x, local.y - syncedReference_.y);
    syncedLocal_ = local;
}

void RectTransform::Apply(bool childrenToo) {
    const Vector2 reference = AnchorReference();
    const Vector3& local = localPosition();
    const Vector3 target(reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, local.z);
    if (!SameExactly(target, local)) SetLocalPosition(target);
    syncedLocal_ = localPosition();
    syncedReference_ = reference;
    if (!childrenToo) return;
    for (Transform* child : children()) {
        if (auto* childRect = ComponentCast<RectTransform>(child)) {
            childRect->Absorb();
            childRect->Apply(true);
        }
    }
}

template <class Change>
void RectTransform::ChangeGeometry(Change change) {
    Absorb();
    for (Transform* child : children())
        if (auto* childRect = ComponentCast<RectTransform>(child)) childRect->Absorb();
    change();
    Apply(true);
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    ChangeGeometry([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    ChangeGeometry([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    ChangeGeometry([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(const Vector2& value) {
    ChangeGeometry([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    ChangeGeometry([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    Absorb();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Absorb();
    anchoredPosition_ = value;
    Apply(false);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    ChangeGeometry([&] {
        sizeDelta_ -= offset;
        anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    });
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    ChangeGeometry([&] {
        sizeDelta_ += offset;
        anchoredPosition_ += Vector2::Scale(offset, pivot_);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parentRt = parentRect();
    const Vector2 parentSize = parentRt ? parentRt->rect().size() : Vector2::zero;
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

Rect RectTransform::rect() const {
    const RectTransform* parentRt = parentRect();
    const Vector2 parentSize = parentRt ? parentRt->rect().size() : Vector2::zero;
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

Rect RectTransform::screenRect() const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const {
    // The screen looks along +z: find where that ray meets the rectangle's plane.
    const Vector3 origin = position();
    const Vector3 normal = rotation() * Vector3::forward;
    if (Mathf::Abs(normal.z) < kEdgeOnCosine) return false;
    const float z =
        origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    const Vector3 local = InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, z));
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local)) return false;
    // The inverse transform rounds a point on an edge a little either way, and a pixel on the top or right edge
    // of the screen lies on the rectangle's far side: both count as inside, within a fraction of a pixel.
    const float slackX = LocalSlack(TransformVector(Vector3::right).magnitude());
    const float slackY = LocalSlack(TransformVector(Vector3::up).magnitude());
    const Rect area = rect();
    return Rect(area.x - slackX, area.y - slackY, area.width + 2.0f * slackX, area.height + 2.0f * slackY)
        .Contains(local);
}

}  // namespace engine
