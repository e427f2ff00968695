/*
 * Logs what a level is made of. Awake stores the direct children as parts and looks for terrain
 * data to report for each, while GetAllObjectInAllChild walks a whole hierarchy and logs each
 * object's own active flag. Both append to AllGameobject.
 */
#include "game/level/props/readme.h"

#include "engine/assets/TerrainData.h"
#include "engine/core/Log.h"
#include "engine/physics/TerrainCollider.h"

namespace game {
namespace {

constexpr const char* kTerrainNames[] = {"Terrain", "TerrainNew", "Terrain_x0_y0"};
constexpr const char* kDeeper = "—";

}  // namespace

void readme::Awake() {
    for (int i = 0; i < transform()->childCount(); ++i)
        AllGameobject.emplace_back(transform()->GetChild(i)->gameObject());
    for (const engine::Ref<engine::GameObject>& part : AllGameobject) {
        if (!part) continue;
        engine::GameObject* terrainObject = gameObject();
        for (const char* name : kTerrainNames) {
            if (engine::Transform* found = part->transform()->Find(name)) {
                terrainObject = found->gameObject();
                // Names are tried in array order and the first match wins, so a part with both
                // Terrain and TerrainNew reports Terrain.
                break;
            }
        }
        const auto* collider = terrainObject->GetComponent<engine::TerrainCollider>();
        if (collider && collider->terrainData()) engine::Log::Info(part->name + " : " + collider->terrainData()->name);
    }
}

void readme::GetAllObjectInAllChild(engine::Transform& parent, const std::string& prefix) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        engine::GameObject* object = child->gameObject();
        AllGameobject.emplace_back(object);
        engine::Log::Info(prefix + object->name + " enable is :" + (object->activeSelf() ? "True" : "False"));
        // The walk is depth first: a child's descendants are logged before its next sibling.
        // Starting from an empty prefix, children get no dash, grandchildren one and their
        // children two.
        if (child->childCount() > 0) GetAllObjectInAllChild(*child, prefix + kDeeper);
    }
}

}  // namespace game
