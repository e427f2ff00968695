/*
 * Keeps a value within its limits and shows it by moving the anchors of the fill and the handle,
 * so both follow when their parent is resized. Pointer presses and drags become a fraction of the
 * track, then a value, and go through Set like a value set from code. Set clamps, stores, redraws
 * and notifies, in that order, so listeners find the slider already up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

// The limits may be given in either order; they are sorted here because the clamp needs low before
// high.
float Slider::Clamp(float input) const {
    const float low = Mathf::Min(minValue_, maxValue_);
    const float high = Mathf::Max(minValue_, maxValue_);
    float clamped = Mathf::Clamp(input, low, high);
    if (wholeNumbers_) clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::Set(float input, bool notify) {
    const float clamped = Clamp(input);
    // An unchanged value skips both the redraw and the event, so callers that change anything else
    // shown must call UpdateVisuals themselves.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    // Needed even when the value stays: 5 in 0..10 sits at 0.5, but with a minimum of -10 it sits
    // at 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value set up outside the limits into range without telling listeners.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int along = axis();
    const float position = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 min = fill->anchorMin();
        Vector2 max = fill->anchorMax();
        if (reversed()) {
            // Reversed, the fill grows from the far end: a position of 0.3 spans 0.7..1. The
            // anchors across the slider's axis are left as they are.
            min[along] = 1.0f - position;
            max[along] = 1.0f;
        } else {
            min[along] = 0.0f;
            max[along] = position;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 min = handle->anchorMin();
        Vector2 max = handle->anchorMax();
        min[along] = max[along] = reversed() ? 1.0f - position : position;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so measuring the pointer in that same
    // rectangle puts the handle under it. The fill's parent, then the slider's own rectangle,
    // stand in when there is none.
    if (handleRect && handleRect->parentRect()) {
        area = handleRect->parentRect();
    } else if (fillRect && fillRect->parentRect()) {
        area = fillRect->parentRect();
    } else {
        area = ComponentCast<RectTransform>(transform());
    }
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(eventData.position, local)) return;
    const Rect bounds = area->rect();
    const int along = axis();
    const float size = bounds.size()[along];
    if (size <= 0.0f) return;
    // Local points are relative to the pivot, so the lower edge is taken off first: in -50..150 a
    // point at 0 gives 0.25, or 0.75 when reversed. Points beyond the ends stop at 0 or 1.
    const float fraction = Mathf::Clamp01((local[along] - bounds.min()[along]) / size);
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, so a slider disabled in mid-drag stops following the pointer.
    if (IsActiveAndInteractable()) UpdateDrag(eventData);
}

}  // namespace engine
