/*
 * Start picks the material slot whose text matches car_main_color, and Update paints car_color
 * onto that slot every frame, so a new colour shows at the next Update.
 */
#include "game/vehicle/truck/TruckColor.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// The view points into text, so the string must outlive it. A text shorter than length is returned
// whole.
std::string_view Prefix(const std::string& text, std::size_t length) {
    return std::string_view(text).substr(0, length);
}

}  // namespace

void TruckColor::Start() {
    car_renderer = GetComponent<engine::Renderer>();
    if (!car_renderer) {
        engine::Log::Warning("TruckColor on \"" + gameObject()->name + "\" has no renderer to paint");
        return;
    }
    if (!car_main_color) return;
    // The added space ends the name, so within the compared length "Red" does not match "Red2".
    const std::string key = car_main_color->ToString() + " ";
    const auto& materials = car_renderer->materials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) continue;
        const std::string text = materials[i]->ToString() + " ";
        // The loop runs on after a match, so the last matching slot wins; with no match mat_index
        // keeps its value.
        if (Prefix(text, kComparedLength) == Prefix(key, kComparedLength)) mat_index = static_cast<int>(i);
    }
}

void TruckColor::Update() {
    if (!car_renderer) return;
    const auto& materials = car_renderer->materials();
    if (mat_index < 0 || static_cast<std::size_t>(mat_index) >= materials.size()) return;
    if (const auto& material = materials[static_cast<std::size_t>(mat_index)]) material->SetColor(car_color);
}

}  // namespace game
