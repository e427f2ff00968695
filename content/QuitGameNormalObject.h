#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The quit dialog holder with its hidden dialog ("QuitGameNormal/QuitCanvas/QuitDialog": Yes, No, Rate, More).
engine::GameObject* CreateQuitGameNormalObject();

}  // namespace content
