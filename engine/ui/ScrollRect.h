#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/UiEvent.h"
#include "engine/math/Rect.h"

namespace engine {

class RectTransform;

// Moves its content inside the viewport (its own rectangle when unset) by pointer drags, along the enabled
// axes. Clamped keeps the content covering the viewport; Elastic lets it be pulled past the edge and springs
// back after release; with inertia the content glides on after release. Springing and gliding run in real time.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the elastic spring takes to pull the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;
    UiEvent<Vector2> onValueChanged;

    // 0..1 per axis: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    const Vector2& velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    const RectTransform* viewRect() const;
    // The view's and the content's rectangles in the view's space; a content smaller than the view is padded
    // to the view's size about its pivot.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content, moved by delta, must move back to stay covering the view.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    // One axis of the content after a frame without a drag: springs back when elastic, else glides and slows.
    float CoastAxis(int axis, float position, float offset, float dt);
    void SetNormalized(int axis, float value);
    static float RubberDelta(float overStretching, float viewSize);

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 velocity_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
