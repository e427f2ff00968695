/*
 * Turns the car a little each frame and recolours one material slot across a group of renderers.
 */
#include "game/menus/demo/CustomizableCar.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace game {

// The turn isn't scaled by time: 1 degree a frame makes 60 degrees a second at 60 frames.
void CustomizableCar::Update() { transform()->Rotate(rotateAxis); }

void CustomizableCar::Paint(const std::vector<engine::Ref<engine::MeshRenderer>>& group, int materialIndex,
                            const engine::Color& color) {
    for (const engine::Ref<engine::MeshRenderer>& renderer : group) {
        if (!renderer) continue;
        const auto& materials = renderer->materials();
        // A renderer without this slot is skipped and the rest are still painted.
        if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) continue;
        if (const auto& material = materials[static_cast<std::size_t>(materialIndex)])
            material->SetColor("_Color", color);
    }
}

}  // namespace game
