#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// The root of a UI: a screen-space overlay whose rectangle covers the screen. Widgets are laid out in reference
// pixels; the scale factor maps them to screen pixels (with ScaleWithScreenSize, the log-average of the width
// and height ratios to the reference resolution, weighted by matchWidthOrHeight). Root canvases draw, and take
// pointer hits, in sortingOrder (higher on top; equal orders by creation, later on top).
class Canvas : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static constexpr Vector2 kDefaultReferenceResolution{1280.0f, 720.0f};

    int sortingOrder = 0;

    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode);
    const Vector2& referenceResolution() const { return referenceResolution_; }
    // Components below one pixel are raised to one.
    void SetReferenceResolution(const Vector2& value);
    float matchWidthOrHeight() const { return match_; }
    // 0 follows the width, 1 the height; clamped to 0..1.
    void SetMatchWidthOrHeight(float value);
    // The factor of ConstantPixelSize; non-positive values are refused.
    void SetConstantScaleFactor(float value);

    // Screen pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Fits the rectangle to the current screen. Happens by itself on a screen change and once a frame.
    void Refresh();
    static void RefreshAll();

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    float ComputeScaleFactor() const;

    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_ = kDefaultReferenceResolution;
    float match_ = 0.5f;
    float constantScaleFactor_ = 1.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
