#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The cross-promotion holder the facade makes at start (content/CrossPromotion.h registers it).
inline constexpr const char* kMoreGamesTemplate = "sdk/moregames";

engine::GameObject* CreateTovraSdkObject();

}  // namespace content
