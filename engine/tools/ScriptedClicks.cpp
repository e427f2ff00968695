/*
 * Plays a list of clicks by driving the mouse state in Input. Each click takes two updates: one
 * moves the mouse and presses, the next releases and advances to the following path. waited_
 * counts unscaled time since the last release, so a paused or slowed game does not hold the clicks
 * back. Once failed_ is set no further click starts.
 */
#include "engine/tools/ScriptedClicks.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Whether any loaded object, active or not, lies at `path` ("Canvas/Menu/Play").
bool AnyObjectAt(std::string_view path) {
    // "Canvas/Menu/Play" splits into root "Canvas" and rest "Menu/Play"; without a slash the whole
    // path is the root and the rest is empty.
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const Transform* transform : GameObject::FindObjectsOfType<Transform>(true)) {
        // Several objects may share the root's name, so a match without the rest below it does not
        // end the search.
        if (transform->gameObject()->name == root && (rest.empty() || transform->Find(rest))) return true;
    }
    return false;
}

}  // namespace

ScriptedClicks* ScriptedClicks::Create(std::vector<std::string> paths, float interval) {
    GameObject* object = GameObject::Create("ScriptedClicks");
    Object::DontDestroyOnLoad(object);
    auto* clicks = object->AddComponent<ScriptedClicks>();
    clicks->paths = std::move(paths);
    clicks->interval = interval;
    return clicks;
}

void ScriptedClicks::Update() {
    // Handled before the end check, so the last click is released too.
    if (pressed_) {
        Input::SetMouseButton(0, false);
        pressed_ = false;
        ++next_;
        waited_ = 0.0f;
        return;
    }
    if (next_ >= paths.size() || failed_) return;
    waited_ += Time::unscaledDeltaTime();
    if (waited_ < interval) return;
    const GameObject* widget = GameObject::Find(paths[next_]);
    const auto* rect = widget ? ComponentCast<RectTransform>(widget->transform()) : nullptr;
    if (!rect) {
        // The wait keeps counting past the interval while the widget is missing: with interval 1
        // and patience 10, the failure comes 11 seconds after the previous release.
        if (waited_ >= interval + patience) Fail();
        return;
    }
    const auto corners = rect->GetWorldCorners();
    // Opposite corners average to the middle: (100, 200) and (300, 260) give (200, 230).
    Input::SetMousePosition({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Input::SetMouseButton(0, true);
    pressed_ = true;
    Log::Info("Clicked " + paths[next_]);
}

void ScriptedClicks::Fail() {
    failed_ = true;
    Log::Error("No widget at '" + paths[next_] + "' to click: none showed within " +
               std::to_string(static_cast<int>(patience)) + " s of its turn");
    Application::Quit();
}

bool ScriptedClicks::End() {
    if (failed_ || finished()) return !failed_;
    // Only a click whose interval has passed can fail here; an earlier one may still be waiting
    // for its object to be created.
    if (waited_ >= interval && !AnyObjectAt(paths[next_])) {
        failed_ = true;
        Log::Error("No widget at '" + paths[next_] + "' to click");
        return false;
    }
    Log::Warning("The run ended before clicking '" + paths[next_] + "'");
    return true;
}

}  // namespace engine
