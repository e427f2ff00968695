#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine_test {

// Pointer input for UI tests, fed through engine::Input so it takes the same dispatch as a real pointer: a
// hidden, covered or blocked widget cannot be clicked this way either. Each call steps the current Runtime.
constexpr float kUiFrameDt = 1.0f / 60.0f;

// The centre of the widget at the object path ("Canvas/MainMenu/Play"), in screen pixels; empty when there is
// no active object with a rectangle at that path.
std::optional<engine::Vector2> ScreenCenterOf(std::string_view path);
// The same widget's whole rectangle in screen pixels.
std::optional<engine::Rect> ScreenRectOf(std::string_view path);

// Presses and releases the left mouse button over the point, one frame each.
void ClickAt(engine::Vector2 screenPoint, float dt = kUiFrameDt);

// Clicks the centre of the widget at the path. True when the widget (or something inside it) was the topmost
// raycast target there, so the click was its own; false (and a log line) when the path names no active widget
// (nothing is clicked then) or something else took the click.
bool ClickPath(std::string_view path, float dt = kUiFrameDt);

// Presses at `from`, moves to `to` in `steps` frames, releases at `to`.
void MouseDrag(engine::Vector2 from, engine::Vector2 to, int steps = 10, float dt = kUiFrameDt);

// Scripted fingers. Begin/Move/End change the touches the next Step delivers; Step runs one frame, after which
// begun and moved touches stand still and ended ones are gone.
class UiTouches {
public:
    void Begin(int fingerId, engine::Vector2 position);
    void Move(int fingerId, engine::Vector2 position);
    void End(int fingerId);
    void Step(float dt = kUiFrameDt);
    const std::vector<engine::Touch>& touches() const { return touches_; }

private:
    engine::Touch* Find(int fingerId);
    std::vector<engine::Touch> touches_;
};

}  // namespace engine_test
