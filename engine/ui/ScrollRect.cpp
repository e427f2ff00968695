/*
 * Scrolls by comparing the view's and the content's rectangles in the view's space and moving the
 * content's anchored position by the difference. A drag places the content from where pointer and
 * content stood at its start, while LateUpdate springs or glides it once the drag is over. Both
 * take the way back to the edge from CalculateOffset and move through SetContentAnchoredPosition,
 * which raises the change event. LateUpdate also measures the drag's speed from frame to frame,
 * and that speed is what the glide starts with after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Offsets below this are rounding, not a content out of place.
constexpr float kOffsetSlack = 0.001f;
// Below this speed (units per second) gliding and springing stop.
constexpr float kStopSpeed = 1.0f;
// How fast the measured drag speed follows the pointer.
constexpr float kVelocityFollowRate = 10.0f;
// The pull of an elastic edge: the further past the edge, the less the content follows.
constexpr float kRubberFactor = 0.55f;
// A normalised position change smaller than this moves nothing.
constexpr float kPositionSlack = 0.01f;
}  // namespace

const RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return ComponentCast<RectTransform>(transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    return view ? view->rect() : Rect();
}

// Goes through world corners, so a content that is scaled, turned or nested deeper still gets an
// upright box in the view's space.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.get();
    if (!view || !moved) return Rect();
    const std::array<Vector3, 4> corners = moved->GetWorldCorners();
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : corners) {
        const Vector3 local = view->InverseTransformPoint(corner);
        min = Vector2::Min(min, Vector2(local.x, local.y));
        max = Vector2::Max(max, Vector2(local.x, local.y));
    }
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    const Vector2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - size[axis];
        if (excess <= 0.0f) continue;
        // Padding grows away from the pivot. In a view of 200, a content at 100..200 with pivot 1
        // has excess 100: the centre moves from 150 to 100 and the box becomes 0..200, its upper
        // edge unmoved.
        centre[axis] -= excess * (moved->pivot()[axis] - 0.5f);
        size[axis] = viewSize[axis];
    }
    return Rect(centre - size * 0.5f, size);
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float min = bounds.min()[axis] + delta[axis];
        const float max = bounds.max()[axis] + delta[axis];
        const float minOffset = view.min()[axis] - min;
        const float maxOffset = view.max()[axis] - max;
        if (minOffset < -kOffsetSlack) {
            offset[axis] = minOffset;
        } else if (maxOffset > kOffsetSlack) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

// Turns a pull past the edge into the shorter distance shown, which stays below the view's size.
// In a view of 100, a pull of 100 shows about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * kRubberFactor / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// An axis that is switched off keeps its current coordinate. Listeners are told after the move,
// and not at all when nothing moved.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content.get();
    if (!moved) return;
    const Vector2 current = moved->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x == current.x && position.y == current.y) return;
    moved->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 result;
    if (!content) return result;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - view.size()[axis];
        if (hidden <= 0.0f) {
            // With nothing hidden there is no range to divide by, so the answer is one end or the
            // other.
            result[axis] = view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
            continue;
        }
        result[axis] = (view.min()[axis] - bounds.min()[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* moved = content.get();
    if (!moved) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // With the view at 0..100 and a content of 300, 200 is hidden; a value of 0.25 puts the
    // content's lower edge at -50. The value is not clamped here.
    const float wantedMin = view.min()[axis] - value * hidden;
    Vector2 position = moved->anchoredPosition();
    const float target = position[axis] + wantedMin - bounds.min()[axis];
    if (Mathf::Abs(position[axis] - target) <= kPositionSlack) return;
    position[axis] = target;
    moved->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!isActiveAndEnabled() || !content || !view) return;
    // The start point is kept in the view's space, which stays put while the content moves under
    // the pointer. When the point can't be mapped, no drag begins.
    if (!view->ScreenPointToLocalPoint(eventData.position, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition();
    velocity_ = Vector2::zero;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!dragging_ || !isActiveAndEnabled() || !content || !view) return;
    Vector2 local;
    if (!view->ScreenPointToLocalPoint(eventData.position, local)) return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds are measured where the content is now, so the offset needs the step from there,
    // not the whole distance dragged.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        // The position is already back at the edge here. The offset points inwards, so subtracting
        // its rubber share moves the content out again by the shortened distance: an offset of
        // -100 in a view of 100 leaves it 35.5 past the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
    // Otherwise a move made while disabled could be measured as drag speed after enabling.
    hasPrevious_ = false;
}

float ScrollRect::CoastAxis(int axis, float position, float offset, float dt) {
    if (movementType == MovementType::Elastic && offset != 0.0f) {
        float speed = velocity_[axis];
        // The target is the edge itself. The spring starts with the glide's speed, so a content
        // that glides past the edge slows and returns without a jolt.
        position = Mathf::SmoothDamp(position, position + offset, speed, elasticity, Mathf::Infinity, dt);
        if (Mathf::Abs(speed) < kStopSpeed) speed = 0.0f;
        velocity_[axis] = speed;
    } else if (inertia) {
        // The power makes the slowing independent of the frame rate: at 0.135, two frames of half
        // a second each keep about 0.367, together 0.135.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (Mathf::Abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0.0f;
        position += velocity_[axis] * dt;
    } else {
        velocity_[axis] = 0.0f;
    }
    return position;
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.get();
    if (!moved) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0.0f && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = moved->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) position[axis] = CoastAxis(axis, position[axis], offset[axis], dt);
        // The glide may have stepped past the edge in this frame, so the new position is pulled
        // back before it is applied.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - moved->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    const Vector2 current = moved->anchoredPosition();
    if (dragging_ && inertia && hasPrevious_ && dt > 0.0f) {
        const Vector2 measured = (current - previousPosition_) / dt;
        // Blending evens out jerky frames: at 0.02 seconds the speed moves a fifth of the way to
        // the measured one. A pointer held still measures 0, so a pause before release drains the
        // glide.
        velocity_ = Vector2::Lerp(velocity_, measured, dt * kVelocityFollowRate);
    }
    if (!horizontal) velocity_.x = 0.0f;
    if (!vertical) velocity_.y = 0.0f;
    // Stored in frames without a drag too, so the first measurement of a drag spans one frame
    // only.
    previousPosition_ = current;
    hasPrevious_ = true;
}

}  // namespace engine
