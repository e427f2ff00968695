/*
 * Passes its running totals to SampleFrameRate each frame and rewrites the text, to two decimals,
 * only when an average comes back.
 */
#include "game/menus/demo/FPSDisplay.h"

#include "engine/core/Format.h"
#include "game/menus/demo/FrameRateSample.h"

namespace game {

void FPSDisplay::Start() { timeleft = updateInterval; }

void FPSDisplay::Update() {
    const std::optional<float> average = SampleFrameRate(accum, frames, timeleft, updateInterval);
    if (average && fpsText) fpsText->text = engine::Format::ToString(*average, "F2");
}

}  // namespace game
