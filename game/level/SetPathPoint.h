#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows the route object that belongs to the selected level (and the free-mode route), when created.
class SetPathPoint : public engine::Behaviour {
public:
    static constexpr int kNoRoute = -1;
    static constexpr int kFreeModeRoute = 9;
    static constexpr const char* kFinishPlatformName = "FinishPlatform";

    engine::Ref<engine::GameObject> curPoint;
    std::vector<engine::Ref<engine::GameObject>> curPathPoint;

    static inline engine::Ref<SetPathPoint> instance;

    // Hides every route object, then shows route `route`.
    void SetCurPointPath(int route);
    // The route the level shows, or kNoRoute for a level that leaves the routes as the scene has them.
    static int RouteOfLevel(int level);

protected:
    void Awake() override;
};

}  // namespace game
