/*
 * Turns object paths and screen points into mouse and touch input and runs the frames that deliver
 * it. The mouse functions set the state in engine::Input and then step the current Runtime, one
 * frame for each state the UI has to notice. UiTouches keeps its own list of fingers between
 * frames and hands the whole list over in Step. A Runtime must be current for everything that
 * steps, and ClickPath also needs a current EventSystem.
 */
#include "tests/support/engine/UiPointer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine_test {

using engine::Vector2;

namespace {

// Gives null both for an unknown path and for an object whose transform is not a RectTransform.
engine::RectTransform* WidgetAt(std::string_view path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

void Frame(float dt) { engine::Runtime::Current().Frame(dt); }

}  // namespace

std::optional<engine::Rect> ScreenRectOf(std::string_view path) {
    engine::Canvas::RefreshAll();
    const engine::RectTransform* widget = WidgetAt(path);
    if (!widget) return std::nullopt;
    // Corners 0 and 2 are diagonal opposites. Taking the minimum and maximum of each axis keeps
    // the size positive for a mirrored widget: (300, 40) and (100, 90) give x 100..300 and y
    // 40..90.
    const auto corners = widget->GetWorldCorners();
    return engine::Rect::MinMaxRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                    std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
}

std::optional<Vector2> ScreenCenterOf(std::string_view path) {
    const std::optional<engine::Rect> rect = ScreenRectOf(path);
    if (!rect) return std::nullopt;
    return rect->center();
}

void ClickAt(Vector2 screenPoint, float dt) {
    engine::Input::SetMousePosition(screenPoint);
    engine::Input::SetMouseButton(0, true);
    // The press needs a frame of its own; releasing before it ran would leave the button up again
    // by the time the UI looks.
    Frame(dt);
    engine::Input::SetMouseButton(0, false);
    Frame(dt);
}

bool ClickPath(std::string_view path, float dt) {
    const std::optional<Vector2> centre = ScreenCenterOf(path);
    if (!centre) {
        engine::Log::Warning("ClickPath: no active widget at \"" + std::string(path) + "\"");
        return false;
    }
    const engine::Transform* widget = WidgetAt(path);
    // The raycast comes before the click, because the click may hide or destroy what was hit. A
    // covered widget only causes a warning: the click still goes out and lands on whatever is on
    // top.
    const engine::Graphic* hit = engine::EventSystem::current()->Raycast(*centre);
    const bool own = hit && hit->transform()->IsChildOf(widget);
    if (!own)
        engine::Log::Warning("ClickPath: \"" + std::string(path) + "\" is covered by " +
                             (hit ? "\"" + hit->gameObject()->name + "\"" : std::string("nothing that takes hits")));
    ClickAt(*centre, dt);
    return own;
}

void MouseDrag(Vector2 from, Vector2 to, int steps, float dt) {
    engine::Input::SetMousePosition(from);
    engine::Input::SetMouseButton(0, true);
    Frame(dt);
    const int count = steps > 0 ? steps : 1;
    // Counting from 1 to count makes the last move land exactly on `to`: from x = 0 to 100 in 4
    // steps visits 25, 50, 75 and 100. With the press and release frames, 10 steps take 12 frames.
    for (int i = 1; i <= count; ++i) {
        engine::Input::SetMousePosition(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
        Frame(dt);
    }
    engine::Input::SetMouseButton(0, false);
    Frame(dt);
}

engine::Touch* UiTouches::Find(int fingerId) {
    for (engine::Touch& touch : touches_)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

void UiTouches::Begin(int fingerId, Vector2 position) {
    // A finger that is still down is ended first, so the next Step delivers the old touch's end
    // along with the new touch's start.
    if (Find(fingerId)) End(fingerId);
    engine::Touch touch;
    touch.fingerId = fingerId;
    touch.position = position;
    touch.phase = engine::TouchPhase::Began;
    touches_.push_back(touch);
}

void UiTouches::Move(int fingerId, Vector2 position) {
    engine::Touch* touch = Find(fingerId);
    if (!touch) return;
    touch->deltaPosition = position - touch->position;
    touch->position = position;
    // A touch moved before its first Step stays Began, so the game still sees it start, at the new
    // position.
    if (touch->phase != engine::TouchPhase::Began) touch->phase = engine::TouchPhase::Moved;
}

void UiTouches::End(int fingerId) {
    // The touch stays in the list until Step has delivered its end. An unknown finger is ignored.
    if (engine::Touch* touch = Find(fingerId)) touch->phase = engine::TouchPhase::Ended;
}

void UiTouches::Step(float dt) {
    engine::Input::SetTouches(touches_);
    Frame(dt);
    // Clean-up follows the frame, so ended touches are delivered once before they go. The
    // remaining ones become Stationary with no delta, or the next Step would repeat their start or
    // movement.
    std::erase_if(touches_, [](const engine::Touch& t) {
        return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
    });
    for (engine::Touch& touch : touches_) {
        touch.phase = engine::TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero;
    }
}

}  // namespace engine_test
