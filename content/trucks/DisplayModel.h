#pragma once

namespace engine {
class GameObject;
}

namespace content {

// What of a truck's own paint a display model keeps.
enum class TruckPaint { Kept, Dropped };

// A truck as a still model: no physics, no controller, no engine sound; only its renderers, and its paint
// component when kept (a showroom that recolours the truck itself drops it, as it repaints every frame).
void MakeDisplayOnly(engine::GameObject& truck, TruckPaint paint);

}  // namespace content
