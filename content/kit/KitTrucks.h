#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The vehicle kit's trucks are the resources content::kit_paths::Truck(0 … 4) ("kit/truck0" …), tagged
// "Player". Each template's origin is the ground point under the truck's middle when it stands at rest. The
// root carries the CarControl, CarSettings (every aid on), a disabled CarExternalInput and the front and rear
// anti-roll bars; the wheels, the load bed with its cargo trigger and the brake lights sit at the paths of
// content/kit/KitPaths.h. The controller and every wheel share one pair of friction curve records.
void RegisterKitTrucks();
// Builds kit truck `index` in the scene being built or the active one; null for another index.
engine::GameObject* BuildKitTruck(int index);

}  // namespace content
