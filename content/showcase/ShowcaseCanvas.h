#pragma once

namespace engine {
class GameObject;
}

namespace content {

struct ShowroomPieces;

// The showcase's canvas: the car picker, the speedometer with its test sliders and toggle, the colour swatches,
// the camera buttons, both frame-rate labels and the DemoController that ties the first three together.
void BuildShowcaseCanvas(const ShowroomPieces& pieces);
// FPSDisplay's bare number at the canvas's top left, FpsDisplay's "FrameRate = …" at its top right.
void BuildFrameRateLabels(engine::GameObject& canvas);

}  // namespace content
