/*
 * Creates count copies of the cargo in a row along the load bed, centred on it and turned the same
 * way.
 */
#include "game/level/LoadBedCargo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {
namespace {

constexpr const char* kLoadBedTag = "PlayerBox";
constexpr float kAboveFloor = 0.3f;

}  // namespace

void LoadBedCargo::Start() {
    if (count <= 0 || !cargo) return;
    engine::GameObject* bed = engine::GameObject::FindWithTag(kLoadBedTag);
    if (!bed) {
        engine::Log::Error("LoadBedCargo: no load bed to load");
        return;
    }
    const engine::Transform* at = bed->transform();
    // In the bed's own space: a box 2 high gives y = -1 + 0.3 = -0.7, just above its floor.
    const engine::Vector3 floor =
        at->TransformPoint({0.0f, -bed->GetComponent<engine::BoxCollider>()->size().y * 0.5f + kAboveFloor, 0.0f});
    for (int i = 0; i < count; ++i) {
        // Three pieces 0.6 apart land at -0.6, 0 and 0.6.
        const float along = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
        engine::Object::Instantiate(cargo, floor + at->forward() * along, at->rotation());
    }
}

}  // namespace game
