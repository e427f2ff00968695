/*
 * Keeps registrations in maps keyed by name or path and answers lookups from them, with null or an
 * empty template for a miss.
 */
#include "engine/core/Registry.h"

namespace engine {

void Registry::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

// The pointer leads into the map, so registering the name again changes the builder behind it.
const Registry::SceneBuilder* Registry::FindScene(const std::string& name) const {
    const auto found = scenes_.find(name);
    return found == scenes_.end() ? nullptr : &found->second;
}

void Registry::RegisterTemplate(std::string path, Template::Factory factory) {
    templates_[std::move(path)] = std::make_shared<const Template::Factory>(std::move(factory));
}

Template Registry::FindTemplate(const std::string& path) const {
    const auto found = templates_.find(path);
    if (found == templates_.end()) return {};
    return Template(path, found->second);
}

void Registry::RegisterText(std::string path, std::string text) {
    // The asset is named after the last path segment: "a/b" gives "b", and a path without a slash
    // is used whole.
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    texts_[std::move(path)] = std::make_unique<TextAsset>(std::move(name), std::move(text));
}

const TextAsset* Registry::FindText(const std::string& path) const {
    const auto found = texts_.find(path);
    return found == texts_.end() ? nullptr : found->second.get();
}

}  // namespace engine
