#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shared/SceneNames.h"

namespace game {

// Front-end B's menu-scene navigation: the back key and the buttons that move between scenes.
class SceneNavigation : public engine::Behaviour {
public:
    static constexpr const char* kMenuScene = scene_names::kFrontBMenu;
    static constexpr const char* kGarageScene = scene_names::kFrontBGarage;

    bool isMenu = false;
    bool isLevelSelect = false;
    bool isGarage = false;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> ExitObject;
    engine::Ref<engine::GameObject> GiftBtn;
    engine::Ref<engine::GameObject> PlusBtn;
    engine::Ref<engine::GameObject> ShowMoneyObj;

    void Play();
    void BackOnClick();
    void Exit();
    // In "Garage": back from the mode choice to the vehicle choice.
    void selectmodeBackOnClick();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
