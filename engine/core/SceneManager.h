#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes by name (case-sensitive), built by registered builders. Registrations belong to the current Runtime.
class SceneManager {
public:
    // The builder creates objects with GameObject::Create; they wake after it returns.
    static void Register(std::string name, std::function<void()> builder);
    static bool IsRegistered(std::string_view name);

    // Both take effect at the end of the current frame; an unknown scene logs an error and changes nothing.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);

    static Scene& GetActiveScene();

    // The order a build ships.
    static void SetSceneList(std::vector<std::string> names);
    static int sceneCountInBuildSettings();
    // Empty for an index outside the list.
    static std::string GetSceneNameByIndex(int buildIndex);
    // -1 when the scene is not in the list.
    static int GetBuildIndex(std::string_view name);

    // Raised after a scene is built and woken, with its name.
    static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
