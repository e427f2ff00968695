#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A Transform laid out in its parent's rectangle: anchors (fractions of the parent rectangle), a pivot
// (fraction of its own), an anchored position (pivot relative to the anchor point) and a size delta (size
// beyond the anchors' span). Its localPosition stays the Transform's; the anchored position follows it, so
// code may move a widget either way. Changing a rectangle's size or pivot keeps its children's anchored
// positions, and so does reparenting without keeping the world position. Under a screen-overlay canvas the
// world space is screen pixels, y up from the bottom-left.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    // Both anchors at once (one relayout).
    void SetAnchors(const Vector2& min, const Vector2& max);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);
    // Sets the size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In its own space: the pivot at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels under an overlay canvas).
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The bounding rectangle of the world corners, in screen pixels.
    Rect screenRect() const;
    // Whether a screen point falls inside the rectangle (turned and scaled as it is), its edges included within a
    // hundredth of a pixel, so a screen-wide rectangle holds every pixel; false when it is seen edge on.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;
    // Maps a screen point into the rectangle's own space; false when the rectangle is seen edge on.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const;

    // The parent's rectangle when it is a RectTransform, else null.
    RectTransform* parentRect() const;

protected:
    void OnAttach() override;
    void OnParentChanged() override;

private:
    Vector2 AnchorReference() const;
    // Measures the anchored position from the current localPosition and parent.
    void TakeLocalPosition();
    // Takes in a localPosition that code set since the last layout.
    void Absorb() const;
    // Writes localPosition from the anchored position; relays out the children when the size or pivot changed.
    void Apply(bool childrenToo);
    template <class Change>
    void ChangeGeometry(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // The localPosition and anchor point of the last layout, to tell a move made through the Transform.
    mutable Vector3 syncedLocal_;
    mutable Vector2 syncedReference_;
};

}  // namespace engine
