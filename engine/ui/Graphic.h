#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws in its rectangle. It is drawn and hit only while its object is active and it is
// enabled; raycastTarget decides whether it takes pointer hits. The drawn colour is color times the tint a
// button or toggle gives it, with the alpha of the canvas groups above.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (null when there is none: then it is neither drawn nor hit).
    Canvas* canvas() const;

    // Set by selectables (colour tint) and toggles (the check mark's alpha); multiplied into the drawn colour.
    const Color& tintColor() const { return tint_; }
    void CrossFadeColor(const Color& tint) { tint_ = tint; }
    float tintAlpha() const { return tintAlpha_; }
    void CrossFadeAlpha(float alpha) { tintAlpha_ = alpha; }

    // color × tint × tint alpha × canvas-group alpha.
    Color drawColor() const;
    // Enabled, on an active object, a raycast target, under a canvas, the point inside its rectangle and not
    // cut by a mask or a canvas group that lets pointers through.
    virtual bool Raycast(const Vector2& screenPoint) const;

protected:
    void OnAttach() override;

private:
    Color tint_ = Color::white;
    float tintAlpha_ = 1.0f;
};

}  // namespace engine
