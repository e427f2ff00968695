/*
 * Forwards scene calls to the current Runtime, which keeps the registrations, the scene list and
 * the pending load, so nothing is stored here. An index is first turned into a name, and both ways
 * of loading then meet in one request by name.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void SceneManager::Register(std::string name, std::function<void()> builder) {
    Runtime::Current().registry().RegisterScene(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Runtime::Current().registry().HasScene(std::string(name));
}

void SceneManager::LoadScene(std::string_view name) { Runtime::Current().LoadSceneAtFrameEnd(name); }

void SceneManager::LoadScene(int buildIndex) {
    const std::string name = GetSceneNameByIndex(buildIndex);
    // GetSceneNameByIndex reports a bad index as an empty name, so an empty entry in the list
    // can't be loaded by index either.
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: not in the list");
        return;
    }
    LoadScene(name);
}

Scene& SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

void SceneManager::SetSceneList(std::vector<std::string> names) {
    Runtime::Current().registry().SetSceneList(std::move(names));
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Runtime::Current().registry().sceneList().size());
}

std::string SceneManager::GetSceneNameByIndex(int buildIndex) {
    const auto& list = Runtime::Current().registry().sceneList();
    // Checked while still signed: a negative index cast to size_t would become huge.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(buildIndex)];
}

int SceneManager::GetBuildIndex(std::string_view name) {
    const auto& list = Runtime::Current().registry().sceneList();
    const auto found = std::find(list.begin(), list.end(), name);
    // With duplicates the first wins: in {A, B, B}, B gives 1.
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

Event<const std::string&>& SceneManager::sceneLoaded() { return Runtime::Current().sceneLoaded(); }

}  // namespace engine
