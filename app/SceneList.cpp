#include "app/SceneList.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace app {
namespace {

constexpr const char* kBootScene = "Boot";

// Stands in until the game's content registers its scenes.
void BuildBootScene() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0.0f, 2.0f, -10.0f});
    engine::GameObject::Create("Ground");
}

}  // namespace

std::vector<std::string> RegisterScenes() {
    engine::SceneManager::Register(kBootScene, BuildBootScene);
    return {kBootScene};
}

}  // namespace app
