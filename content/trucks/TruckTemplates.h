#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Front-end A's trucks are the resources "cars/car0" … "cars/car4" (game::scene_names::TruckPath), tagged "Player".
// Each template's origin is the ground point under the truck's middle when it stands at rest, so a spawn point on
// the ground places it well. Its pick-up trigger "CoinCollector" (with the level's CoinCollector) spans the truck
// from 0.35 m above that ground to a little over its roof; the trucks that carry a crate have it as "Cargo", tagged
// "Item".

// Registers every truck template with the current Runtime.
void RegisterTrucks();
// Builds truck `index` (0 … kTruckCount − 1) in the scene being built or the active one; null for another index.
engine::GameObject* BuildTruck(int index);

}  // namespace content
