#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Keeps a camera's view at least the reference shape both ways, as CanvasFit keeps a canvas: on a screen narrower
// than the reference the vertical field of view widens so that the view keeps its width, so a model shown behind
// a layout made for that shape keeps its place among the widgets on 4:3 and 3:2 as well.
class CameraFit : public engine::Behaviour {
public:
    // Width over height of the shape the scene was laid out for.
    float referenceShape = 16.0f / 9.0f;
    // Vertical, degrees, at the reference shape and wider.
    float fieldOfView = 60.0f;

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace game
