/*
 * Looks up the selected level in a fixed table and activates the matching object in curPathPoint.
 * Awake applies the level's route first and lets free mode override it, with SetCurPointPath doing
 * the switching in both cases.
 */
#include "game/level/SetPathPoint.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/persistence/SaveController.h"

namespace game {
namespace {

struct RouteOfLevels {
    int route;
    std::vector<int> levels;
};

const std::vector<RouteOfLevels>& RouteTable() {
    static const std::vector<RouteOfLevels> table = {
        {0, {1}},          {1, {3, 8}}, {2, {6}},      {3, {11, 16}},         {4, {13}},
        {5, {18, 23, 37}}, {6, {21}},   {7, {26, 41}}, {8, {28, 31, 45, 49}}, {9, {53, 57}},
    };
    return table;
}

}  // namespace

// Level 16 is found in the entry {3, {11, 16}} and gives route 3; level 2 is in no entry and gives
// kNoRoute.
int SetPathPoint::RouteOfLevel(int level) {
    for (const RouteOfLevels& entry : RouteTable())
        for (int each : entry.levels)
            if (each == level) return entry.route;
    return kNoRoute;
}

void SetPathPoint::Awake() {
    instance = this;
    const int route = RouteOfLevel(SaveController::GetSelectedLevel());
    if (route != kNoRoute) SetCurPointPath(route);
    if (!SaveController::IsFreeMode()) return;
    SetCurPointPath(kFreeModeRoute);
    // SetCurPointPath only logs a bad index and returns, so the slot is checked again before it is
    // used here.
    if (kFreeModeRoute < static_cast<int>(curPathPoint.size()) && curPathPoint[kFreeModeRoute]) {
        if (engine::Transform* platform = curPathPoint[kFreeModeRoute]->transform()->Find(kFinishPlatformName))
            platform->gameObject()->SetActive(false);
    }
}

void SetPathPoint::SetCurPointPath(int route) {
    for (const engine::Ref<engine::GameObject>& each : curPathPoint)
        if (each) each->SetActive(false);
    // Everything is already hidden at this point, so a bad index or an empty slot leaves no route
    // showing.
    if (route < 0 || route >= static_cast<int>(curPathPoint.size()) || !curPathPoint[static_cast<std::size_t>(route)]) {
        engine::Log::Error("SetPathPoint: no route object " + std::to_string(route));
        return;
    }
    curPathPoint[static_cast<std::size_t>(route)]->SetActive(true);
}

}  // namespace game
