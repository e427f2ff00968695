#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace content {

// Front-end A's trucks are the resources "cars/car0" … "cars/car4". Each template's origin is the ground
// point under the truck's middle when it stands at rest, so a spawn point on the ground places it well.
std::string TruckPath(int index);
// Registers every truck template with the current Runtime.
void RegisterTrucks();
// Builds truck `index` (0 … kTruckCount − 1) in the scene being built or the active one; null for another index.
engine::GameObject* BuildTruck(int index);

}  // namespace content
