#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/TextAsset.h"

namespace engine {

// What a Runtime can build or load by name: scene builders, the scene list of a build, object templates and
// text assets. A later registration under the same name replaces the earlier one.
class Registry {
public:
    using SceneBuilder = std::function<void()>;

    void RegisterScene(std::string name, SceneBuilder builder);
    // Null for an unknown scene.
    const SceneBuilder* FindScene(const std::string& name) const;
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
    void SetSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
    const std::vector<std::string>& sceneList() const { return sceneList_; }

    void RegisterTemplate(std::string path, Template::Factory factory);
    // An empty template for an unknown path.
    Template FindTemplate(const std::string& path) const;

    void RegisterText(std::string path, std::string text);
    // Null for an unknown path; valid while the registry lives.
    const TextAsset* FindText(const std::string& path) const;

private:
    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::vector<std::string> sceneList_;
    std::unordered_map<std::string, std::shared_ptr<const Template::Factory>> templates_;
    std::unordered_map<std::string, std::unique_ptr<TextAsset>> texts_;
};

}  // namespace engine
