#include "engine/tools/ScriptedClicks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ScriptedClicks* ScriptedClicks::Create(std::vector<std::string> paths, float interval) {
    GameObject* object = GameObject::Create("ScriptedClicks");
    Object::DontDestroyOnLoad(object);
    auto* clicks = object->AddComponent<ScriptedClicks>();
    clicks->paths = std::move(paths);
    clicks->interval = interval;
    return clicks;
}

void ScriptedClicks::Update() {
    if (pressed_) {
        Input::SetMouseButton(0, false);
        pressed_ = false;
        ++next_;
        waited_ = 0.0f;
        return;
    }
    if (next_ >= paths.size()) return;
    waited_ += Time::unscaledDeltaTime();
    if (waited_ < interval) return;
    const GameObject* widget = GameObject::Find(paths[next_]);
    const auto* rect = widget ? ComponentCast<RectTransform>(widget->transform()) : nullptr;
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    Input::SetMousePosition({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Input::SetMouseButton(0, true);
    pressed_ = true;
    Log::Info("Clicked " + paths[next_]);
}

}  // namespace engine
