#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// Paints one material of its object's renderer in car_color, every frame.
class TruckColor : public engine::Behaviour {
public:
    engine::Color car_color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<engine::Material> car_main_color;

    int paintedMaterial() const { return mat_index; }

protected:
    void Start() override;
    void Update() override;

private:
    // Material names are told apart by their first characters only, so instance copies still match.
    static constexpr std::size_t kComparedLength = 23;

    engine::Ref<engine::Renderer> car_renderer;
    int mat_index = 0;
};

}  // namespace game
