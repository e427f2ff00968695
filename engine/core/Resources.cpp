#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Resources::Register(std::string path, Template::Factory factory) {
    Runtime::Current().templates_[std::move(path)] = std::make_shared<const Template::Factory>(std::move(factory));
}

Template Resources::Load(std::string_view path) {
    const std::string key(path);
    const auto& templates = Runtime::Current().templates_;
    const auto found = templates.find(key);
    if (found == templates.end()) {
        Log::Error("Resources: no template at '" + key + "'");
        return {};
    }
    return Template(key, found->second);
}

void Resources::RegisterText(std::string path, std::string text) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Runtime::Current().texts_[std::move(path)] = std::make_unique<TextAsset>(std::move(name), std::move(text));
}

const TextAsset* Resources::LoadText(std::string_view path) {
    const std::string key(path);
    const auto& texts = Runtime::Current().texts_;
    const auto found = texts.find(key);
    if (found == texts.end()) {
        Log::Error("Resources: no text asset at '" + key + "'");
        return nullptr;
    }
    return found->second.get();
}

}  // namespace engine
