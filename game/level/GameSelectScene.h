#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace game {

class LevelController;
class VarnMobileController;

// Front-end B's level set-up: activates the level to play, gives it its sky, places the selected vehicle at
// the level's "CarStartPostion" and hands it to the touch controller, all when its object is created.
class GameSelectScene : public engine::Behaviour {
public:
    static constexpr int kOrdinarySky = 0;
    static constexpr int kDesertSky = 1;
    static constexpr int kSnowSky = 2;
    static constexpr int kFreeModeLevel = 3;
    static constexpr const char* kStartPointName = "CarStartPostion";

    static constexpr std::array<int, 20> DesertLevelIndxs = {6,  13, 21, 28, 41, 53, 0,  9,  14, 17,
                                                             24, 25, 33, 34, 38, 40, 56, 54, 58, 44};
    static constexpr std::array<int, 21> SnowLevelIndxs = {3,  8,  16, 23, 31, 45, 57, 5,  10, 19, 20,
                                                           27, 30, 36, 46, 48, 50, 51, 59, 42, 43};

    std::vector<engine::Ref<engine::GameObject>> levels;
    std::vector<std::shared_ptr<engine::Material>> SkyBoxes;
    engine::Ref<VarnMobileController> varnMobileCtrl;
    engine::Ref<engine::GameObject> obj;

    static inline engine::Ref<GameSelectScene> _instanced;

    // The level controller of the level being played (free mode plays level 3 whatever was selected).
    LevelController* GetCurControll() const;
    void destory();

    // 0 ordinary, 1 desert, 2 snow.
    static int LevelKind(int level);
    // The index of the level object activated; -1 before set-up or when it had no level to activate.
    int activeLevel() const { return activeLevel_; }

protected:
    void Awake() override;

private:
    void ActivateLevel(int index, int sky);
    void PlaceVehicle();

    int activeLevel_ = -1;
};

}  // namespace game
