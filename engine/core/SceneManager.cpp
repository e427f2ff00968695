#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void SceneManager::Register(std::string name, std::function<void()> builder) {
    Runtime::Current().sceneBuilders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Runtime::Current().sceneBuilders_.count(std::string(name)) > 0;
}

void SceneManager::LoadScene(std::string_view name) {
    Runtime& runtime = Runtime::Current();
    const std::string key(name);
    if (!runtime.sceneBuilders_.count(key)) {
        Log::Error("Scene '" + key + "' couldn't be loaded: it is not registered");
        return;
    }
    runtime.pendingScene_ = key;
    runtime.scenePending_ = true;
}

void SceneManager::LoadScene(int buildIndex) {
    const std::string name = GetSceneNameByIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: not in the list");
        return;
    }
    LoadScene(name);
}

Scene& SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

void SceneManager::SetSceneList(std::vector<std::string> names) { Runtime::Current().sceneList_ = std::move(names); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Runtime::Current().sceneList_.size()); }

std::string SceneManager::GetSceneNameByIndex(int buildIndex) {
    const auto& list = Runtime::Current().sceneList_;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(buildIndex)];
}

int SceneManager::GetBuildIndex(std::string_view name) {
    const auto& list = Runtime::Current().sceneList_;
    const auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

Event<const std::string&>& SceneManager::sceneLoaded() { return Runtime::Current().sceneLoaded_; }

}  // namespace engine
