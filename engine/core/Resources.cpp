/*
 * Forwards to the registry of the current Runtime and logs an error when a lookup finds nothing.
 * Runtime::Current() aborts without a Runtime, so one must exist before anything is registered or
 * loaded.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Resources::Register(std::string path, Template::Factory factory) {
    Runtime::Current().registry().RegisterTemplate(std::move(path), std::move(factory));
}

Template Resources::Load(std::string_view path) {
    // The registry looks up by std::string, so the view is turned into one first.
    const std::string key(path);
    Template found = Runtime::Current().registry().FindTemplate(key);
    if (!found) Log::Error("Resources: no template at '" + key + "'");
    return found;
}

void Resources::RegisterText(std::string path, std::string text) {
    Runtime::Current().registry().RegisterText(std::move(path), std::move(text));
}

const TextAsset* Resources::LoadText(std::string_view path) {
    const std::string key(path);
    const TextAsset* found = Runtime::Current().registry().FindText(key);
    if (!found) Log::Error("Resources: no text asset at '" + key + "'");
    return found;
}

}  // namespace engine
