/*
 * Writes a prefixed average frame rate to the Text on its own object, looked up once in Start;
 * without one, Update does nothing.
 */
#include "game/menus/demo/FpsDisplayLabel.h"

#include "engine/core/Format.h"
#include "game/menus/demo/FrameRateSample.h"

namespace game {

void FpsDisplay::Start() {
    label = GetComponent<engine::Text>();
    timeleft = updateInterval;
}

void FpsDisplay::Update() {
    if (!label) return;
    const std::optional<float> average = SampleFrameRate(accum, frames, timeleft, updateInterval);
    if (average) label->text = "FrameRate = " + engine::Format::ToString(*average, "F2");
}

}  // namespace game
