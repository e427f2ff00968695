/*
 * Switches on the entry of Levels that the stored LevelID names and detaches it from its parent,
 * but does nothing in a scene whose name contains "Garage" or "Menu".
 */
#include "game/menus/LevelLoader.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

constexpr const char* kLevelIdKey = "LevelID";

}  // namespace

void LevelLoader::Start() {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene.find("Garage") != std::string::npos || scene.find("Menu") != std::string::npos) return;
    int n = engine::Prefs::GetInt(kLevelIdKey, 0);
    if (n < 0 || n >= static_cast<int>(Levels.size())) {
        engine::Log::Warning("LevelLoader: stored LevelID " + std::to_string(n) + " names no level; using level 0");
        n = 0;
    }
    // An empty list fails the range check above for any n and arrives here with 0, so it is caught
    // before the list is indexed.
    if (Levels.empty() || !Levels[static_cast<std::size_t>(n)]) {
        engine::Log::Error("LevelLoader: no level object to activate");
        return;
    }
    engine::GameObject* level = Levels[static_cast<std::size_t>(n)].get();
    level->SetActive(true);
    level->transform()->SetParent(nullptr);
}

}  // namespace game
