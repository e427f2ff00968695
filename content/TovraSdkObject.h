#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The cross-promotion holder the facade makes at start; empty until cross-promotion is built.
inline constexpr const char* kMoreGamesTemplate = "sdk/moregames";

void RegisterMoreGamesTemplate();
engine::GameObject* CreateTovraSdkObject();

}  // namespace content
