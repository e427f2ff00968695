/*
 * Sets up the level scene in one pass of Awake: the saved mode and selected level decide which
 * level object is activated and which sky it gets, then the selected vehicle is created under that
 * level's start point. ActivateLevel records its result in activeLevel_, which PlaceVehicle and
 * GetCurControll read, so it has to run before them. When no level could be activated the index
 * stays -1, no vehicle is placed and GetCurControll returns null.
 */
#include "game/level/GameSelectScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "game/level/LevelController.h"
#include "game/persistence/SaveController.h"
#include "game/persistence/VersionController.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/VarnMobileController.h"

namespace game {
namespace {

template <std::size_t N>
bool Contains(const std::array<int, N>& table, int value) {
    return std::find(table.begin(), table.end(), value) != table.end();
}

}  // namespace

// The desert table is searched first, so it would win if a level stood in both; a level in neither
// is ordinary. For example 13 gives desert, 3 gives snow and 1 gives ordinary.
int GameSelectScene::LevelKind(int level) {
    if (Contains(DesertLevelIndxs, level)) return kDesertSky;
    if (Contains(SnowLevelIndxs, level)) return kSnowSky;
    return kOrdinarySky;
}

void GameSelectScene::Awake() {
    _instanced = this;
    // Started on its own, before the garage chose a mode, the scene plays as if the level selection led here.
    if (!SaveController::IsFreeMode() && !SaveController::IsLevelMode()) {
        engine::Log::Info("GameSelectScene: no game mode chosen; playing the selected level in level mode");
        SaveController::SetLevelMode();
    }
    if (SaveController::IsFreeMode()) {
        ActivateLevel(kFreeModeLevel, kSnowSky);
    } else {
        int n = SaveController::GetSelectedLevel();
        // ActivateLevel refuses an index outside the list, which would leave the scene without
        // level or vehicle, so a stale save is turned into level 0 first.
        if (n < 0 || n >= static_cast<int>(levels.size())) {
            engine::Log::Warning("GameSelectScene: stored selected_level " + std::to_string(n) +
                                 " names no level; playing level 0");
            n = 0;
        }
        ActivateLevel(n, LevelKind(n));
    }
    PlaceVehicle();
}

void GameSelectScene::ActivateLevel(int index, int sky) {
    if (index < 0 || index >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(index)]) {
        engine::Log::Error("GameSelectScene: no level object " + std::to_string(index));
        return;
    }
    // Set only once the slot is known to hold an object, since PlaceVehicle dereferences it on the
    // strength of this index alone.
    activeLevel_ = index;
    levels[static_cast<std::size_t>(index)]->SetActive(true);
    // A missing sky is only logged; the level stays active and the vehicle is still placed.
    if (sky >= 0 && sky < static_cast<int>(SkyBoxes.size()) && SkyBoxes[static_cast<std::size_t>(sky)]) {
        engine::RenderSettings::Current().skybox = SkyBoxes[static_cast<std::size_t>(sky)];
    } else {
        engine::Log::Error("GameSelectScene: no sky " + std::to_string(sky));
    }
}

void GameSelectScene::PlaceVehicle() {
    if (activeLevel_ < 0) return;
    engine::Transform* start = levels[static_cast<std::size_t>(activeLevel_)]->transform()->Find(kStartPointName);
    if (!start) {
        engine::Log::Error("GameSelectScene: level " + std::to_string(activeLevel_) + " has no " + kStartPointName);
        return;
    }
    const VersionController* holder = VersionController::instance.get();
    if (!holder) {
        engine::Log::Error("GameSelectScene: no edition holder, so no vehicle to place");
        return;
    }
    const engine::Template car = holder->RunningCar(SaveController::GetSelectedVehicle());
    if (!car) return;
    obj = engine::Object::Instantiate(car, start);
    // Zero offset and no rotation relative to the parent put the vehicle exactly on the start
    // point, facing the way it faces.
    obj->transform()->SetLocalPosition(engine::Vector3::zero);
    obj->transform()->SetLocalRotation(engine::Quaternion::identity);
    if (!varnMobileCtrl) {
        engine::Log::Error("GameSelectScene: no touch controller to drive the vehicle");
        return;
    }
    varnMobileCtrl->car_control = obj->GetComponent<CarControl>();
}

LevelController* GameSelectScene::GetCurControll() const {
    if (activeLevel_ < 0 || !levels[static_cast<std::size_t>(activeLevel_)]) return nullptr;
    return levels[static_cast<std::size_t>(activeLevel_)]->GetComponent<LevelController>();
}

void GameSelectScene::destory() {
    if (obj) engine::Object::Destroy(obj.get());
}

}  // namespace game
