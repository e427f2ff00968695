#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Template.h"
#include "engine/core/TextAsset.h"

namespace engine {

// Templates and text assets by path ("cars/car0"). Registrations belong to the current Runtime.
class Resources {
public:
    // A later registration of the same path replaces the earlier one.
    static void Register(std::string path, Template::Factory factory);
    // An empty template (and an error in the log) for an unknown path.
    static Template Load(std::string_view path);

    static void RegisterText(std::string path, std::string text);
    // Null (and an error in the log) for an unknown path; valid while the Runtime lives.
    static const TextAsset* LoadText(std::string_view path);
};

}  // namespace engine
