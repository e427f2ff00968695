#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Gives the truck's pick-up trigger the level's collector.
void AttachTruckCollector(engine::GameObject& trigger);

}  // namespace content
