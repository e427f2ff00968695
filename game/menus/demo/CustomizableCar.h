#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// A display car of a showroom: turns on the spot and takes new colours for its body, glass and wheels, each
// group one material (by index) on each of its renderers.
class CustomizableCar : public engine::Behaviour {
public:
    // Degrees about each own axis, every frame.
    engine::Vector3 rotateAxis;
    std::vector<engine::Ref<engine::MeshRenderer>> bodys;
    std::vector<engine::Ref<engine::MeshRenderer>> glasses;
    std::vector<engine::Ref<engine::MeshRenderer>> wheels;
    int bodyMatID = 0;
    int glassMatID = 0;
    int wheelMatID = 0;

    void SetBodyColor(const engine::Color& color) { Paint(bodys, bodyMatID, color); }
    void SetGlassColor(const engine::Color& color) { Paint(glasses, glassMatID, color); }
    void SetWheelsColor(const engine::Color& color) { Paint(wheels, wheelMatID, color); }

protected:
    void Update() override;

private:
    static void Paint(const std::vector<engine::Ref<engine::MeshRenderer>>& group, int materialIndex,
                      const engine::Color& color);
};

}  // namespace game
