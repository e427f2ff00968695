#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The scene's one "Skidmarks" object: the skid-mark ring with its mesh, drawn in vertex colour with alpha as
// coverage. Every scene that kit cars drive in builds one.
engine::GameObject* BuildSkidmarks();

}  // namespace content
