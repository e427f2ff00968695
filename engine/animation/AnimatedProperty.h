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

}  // namespace engine
