#pragma once

namespace engine {

// What a clip's curve drives on its target object.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    // A RectTransform's anchored position.
    AnchoredPositionX,
    AnchoredPositionY,
    // The colour of the object's first Graphic.
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    // The alpha of the object's first CanvasGroup.
    CanvasGroupAlpha,
    // The object's active state: on above 0.5.
    Active,
};

// The properties written to an object together, in this order (the active state last: switching an object off
// may end what the other writes reach).
enum class AnimatedGroup { LocalPosition, LocalScale, LocalEuler, AnchoredPosition, Color, CanvasGroupAlpha, Active };

constexpr int kAnimatedGroupCount = static_cast<int>(AnimatedGroup::Active) + 1;

}  // namespace engine
