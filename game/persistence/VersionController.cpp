/*
 * Answers lookups of edition names and vehicle templates, and settles in Awake which copy
 * `instance` refers to. A bad index never reaches the tables.
 */
#include "game/persistence/VersionController.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace game {
namespace {

constexpr const char* kGameScene = "GameScene";
// Order must follow the enum's values, since the value is the position: Version_Dune is 2 and
// finds the third name.
constexpr std::array<std::string_view, 9> kVersionNames = {
    "Version_Amber",  "Version_Coral", "Version_Dune", "Version_Ember",   "Version_Fern",
    "Version_Garnet", "Version_Heron", "Version_Iris", "Version_Juniper",
};

}  // namespace

std::string_view VersionController::VersionName(VersionType value) {
    // A negative value becomes a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(value);
    return index < kVersionNames.size() ? kVersionNames[index] : std::string_view();
}

void VersionController::LoadVersionScene() { engine::SceneManager::LoadScene(kGameScene); }

engine::Template VersionController::RunningCar(int index) const {
    // Tested before the fallback, because an empty list has no entry 0 to fall back to.
    if (RunningCars.empty()) {
        engine::Log::Error("VersionController: no running cars");
        return {};
    }
    if (index < 0 || index >= static_cast<int>(RunningCars.size())) {
        engine::Log::Warning("VersionController: no running car " + std::to_string(index) + "; using car 0");
        index = 0;
    }
    return RunningCars[static_cast<std::size_t>(index)];
}

void VersionController::Awake() {
    // Decided before `instance` is assigned below; afterwards the test could no longer tell a
    // later copy from the first.
    const bool duplicate = static_cast<bool>(instance) && instance.get() != this;
    // The hint is written by every copy, the one that destroys itself included.
    if (version == VersionType::Version_Juniper)
        engine::Log::Info("当前版本： " + std::string(VersionName(version)) + " ,请更改为1109/GameSence 场景");
    if (duplicate) {
        // The return keeps a duplicate from becoming `instance` or being carried across scenes.
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace game
