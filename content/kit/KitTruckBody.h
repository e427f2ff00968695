#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Mesh;
class MeshCollider;
class MeshFilter;
class Transform;
}  // namespace engine

namespace content {

class MeshAssembly;

// What a kit truck's body components work on, made by the truck template before they are added.
struct KitBodyPieces {
    engine::MeshFilter* body = nullptr;
    engine::MeshCollider* cab = nullptr;
    std::vector<engine::Transform*> nodes;
    engine::Transform* steeringWheel = nullptr;
    engine::Vector3 driverSeat;
    engine::Vector3 lookAt;
    float length = 0.0f;
};

// A box of panels cut into cells of about kPanelCell, so that dents bend a panel instead of moving its corners.
void AddPanelBox(MeshAssembly& assembly, int subMesh, const engine::Vector3& center, const engine::Vector3& size);
inline constexpr float kPanelCell = 0.12f;

// Adds the wheel visuals, damage, sound and camera set to a kit truck whose wheels, pivots and body exist.
void AddKitBody(engine::GameObject& root, const KitBodyPieces& pieces);

}  // namespace content
