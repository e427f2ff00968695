/*
 * Tracks progress through a level's checkpoints. In level mode, entering the expected checkpoint
 * hides it, advances the index and highlights the next. In free mode an accepted entry starts two
 * routines: one lights a random checkpoint, the other replaces the vehicle in timed steps. The
 * highlight material comes from the template held by SetPathPoint. Each placed car is bound to the
 * touch controller, which is where the next swap finds the vehicle to destroy.
 */
#include "game/level/CheckpointLogic.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/GameSelectScene.h"
#include "game/level/SetPathPoint.h"
#include "game/persistence/SaveController.h"
#include "game/persistence/VersionController.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/VarnMobileController.h"

namespace game {
namespace {

constexpr const char* kStartPointName = GameSelectScene::kStartPointName;

VarnMobileController* TouchController() {
    GameSelectScene* setUp = GameSelectScene::_instanced.get();
    return setUp ? setUp->varnMobileCtrl.get() : nullptr;
}

// The material is read from the template at each highlight, so the template must stay in existence
// after Start deactivates it. A null result leaves the checkpoint's own material in place.
std::shared_ptr<engine::Material> HighlightMaterial() {
    SetPathPoint* route = SetPathPoint::instance.get();
    if (!route || !route->curPoint) return nullptr;
    const auto* renderer = route->curPoint->GetComponentInChildren<engine::MeshRenderer>(true);
    return renderer ? renderer->sharedMaterial() : nullptr;
}

}  // namespace

void CheckpointLogic::Awake() {
    _instanceTrigger = this;
    // The static indices outlive a scene, so they are set again here rather than carried over from
    // the previous level.
    curPointIdx = 0;
    actualIndex = 0;
    curCarIdx = SaveController::GetSelectedVehicle();
}

void CheckpointLogic::Start() {
    SetCurPointMaterial();
    SetPathPoint* route = SetPathPoint::instance.get();
    if (route && route->curPoint) {
        route->curPoint->SetActive(false);
    } else {
        engine::Log::Error("CheckpointLogic: no highlight template");
    }
}

// The index counts the checkpoints passed, so it equals the list's size after the last one. An
// empty list counts as finished from the start.
bool CheckpointLogic::isAllLightEnd() const { return actualIndex == static_cast<int>(checkpointsSorted.size()); }

void CheckpointLogic::Highlight(engine::Transform& checkpoint) const {
    auto* renderer = checkpoint.gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) return;
    if (auto material = HighlightMaterial()) renderer->SetSharedMaterial(std::move(material));
}

void CheckpointLogic::SetCurPointMaterial() {
    if (SaveController::IsFreeMode()) {
        StartRoutine(SetCurPoint());
        return;
    }
    if (actualIndex < static_cast<int>(checkpointsSorted.size()))
        if (engine::Transform* current = checkpointsSorted[static_cast<std::size_t>(actualIndex)].get())
            Highlight(*current);
}

void CheckpointLogic::DoCheckpoint(int number) {
    if (SaveController::IsFreeMode()) {
        // Entries while a swap runs would swap again, or destroy the car being replaced twice.
        if (swapping_) return;
        VarnMobileController* touch = TouchController();
        // The vehicle is looked up before the swap begins and handed to the routine, which
        // destroys exactly this one even if the controller is bound to another car meanwhile.
        engine::Ref<engine::GameObject> vehicle;
        if (touch && touch->car_control) vehicle = touch->car_control->gameObject();
        SetCurPointMaterial();
        StartRoutine(freeModeLogic(vehicle));
        return;
    }
    // Numbers start at 1 and the index at 0: with two checkpoints passed, just number 3 is
    // accepted. Repeated entries and skipped checkpoints change nothing.
    if (number - actualIndex != 1) return;
    if (engine::Transform* passed = checkpointsSorted[static_cast<std::size_t>(actualIndex)].get())
        passed->gameObject()->SetActive(false);
    ++actualIndex;
    SetCurPointMaterial();
}

engine::Routine CheckpointLogic::SetCurPoint() {
    co_await engine::Wait::NextFrame();
    const int count = static_cast<int>(checkpointsSorted.size());
    if (count == 0) co_return;
    // With one checkpoint there is no other to draw: it stays lit.
    if (count > 1) {
        // Redraws until the result differs from the lit one: with three checkpoints and index 1
        // lit, the outcome is 0 or 2.
        int drawn = curPointIdx;
        while (drawn == curPointIdx) drawn = engine::Random::Range(0, count);
        curPointIdx = drawn;
    } else {
        curPointIdx = 0;
    }
    // The whole list is walked, so the checkpoint lit before is switched off in the same pass that
    // lights the new one.
    for (int i = 0; i < count; ++i) {
        engine::Transform* checkpoint = checkpointsSorted[static_cast<std::size_t>(i)].get();
        if (!checkpoint) continue;
        checkpoint->gameObject()->SetActive(i == curPointIdx);
        if (i == curPointIdx) Highlight(*checkpoint);
    }
}

engine::Routine CheckpointLogic::freeModeLogic(engine::Ref<engine::GameObject> vehicle) {
    // Stays set through both waits, about 0.2 s in all, and is cleared after the new car has been
    // placed.
    swapping_ = true;
    // These defaults are used when the list has no points or the drawn entry is null.
    engine::Vector3 localPosition;
    engine::Vector3 localEuler;
    if (!points.empty()) {
        const engine::GameObject* point =
            points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].get();
        if (point) {
            localPosition = point->transform()->localPosition();
            localEuler = point->transform()->localEulerAngles();
        }
    } else {
        engine::Log::Warning("CheckpointLogic: no spawn points; the next vehicle starts at the start point");
    }
    // CrashDetector holds the wheel visuals still while this state is set, so it must span both
    // the removal and the placement.
    SaveController::SetChangeCarState();
    co_await engine::Wait::Seconds(kSwapStepSeconds);
    if (vehicle) engine::Object::Destroy(vehicle.get());
    // The second wait separates the removal of the old car from the creation of the new one.
    co_await engine::Wait::Seconds(kSwapStepSeconds);
    curCarIdx = NextCarIndex(curCarIdx);
    PlaceRunningCar(curCarIdx, localPosition, localEuler);
    SaveController::SetChangeCarNormalState();
    swapping_ = false;
}

int CheckpointLogic::NextCarIndex(int index) {
    const int next = index + 1;
    return next > kFreeModeCars - 1 ? 0 : next;
}

engine::GameObject* CheckpointLogic::PlaceRunningCar(int index, const engine::Vector3& localPosition,
                                                     const engine::Vector3& localEulerAngles) {
    const VersionController* holder = VersionController::instance.get();
    engine::GameObject* start = engine::GameObject::Find(kStartPointName);
    if (!holder || !start) {
        engine::Log::Error(std::string("CheckpointLogic: no ") + (holder ? kStartPointName : "edition holder") +
                           " for the next vehicle");
        return nullptr;
    }
    const engine::Template car = holder->RunningCar(index);
    if (!car) return nullptr;
    // The car is parented first and then given its local pose, so the values are offsets from the
    // start point, not world coordinates.
    engine::GameObject* placed = engine::Object::Instantiate(car, start->transform());
    placed->transform()->SetLocalPosition(localPosition);
    placed->transform()->SetLocalEulerAngles(localEulerAngles);
    if (VarnMobileController* touch = TouchController()) touch->car_control = placed->GetComponent<CarControl>();
    return placed;
}

}  // namespace game
