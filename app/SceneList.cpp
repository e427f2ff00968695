/*
 * Turns a front-end's name into its registered scenes, and words the refusal when a requested
 * scene is not among them. Names come only from registering, so a mere lookup has to register too,
 * into a short-lived Runtime.
 */
#include "app/SceneList.h"

#include <algorithm>

#include "content/FrontEndA.h"
#include "content/FrontEndB.h"
#include "content/kitdemo/KitDemoScene.h"
#include "engine/core/Runtime.h"

namespace app {
namespace {

bool Holds(const std::vector<std::string>& scenes, const std::string& scene) {
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::vector<std::string> RegisterScenes(std::string_view frontEnd) {
    if (frontEnd == "b") return content::RegisterFrontEndB();
    if (frontEnd == "kit") return content::RegisterFrontEndKit();
    return content::RegisterFrontEndA();
}

std::vector<std::string> SceneNames(std::string_view frontEnd) {
    // Must stand before the call, which registers with the current Runtime; it goes on return and
    // the names remain.
    engine::Runtime scratch;
    return RegisterScenes(frontEnd);
}

std::optional<std::string> SceneProblem(std::string_view frontEnd, const std::string& scene) {
    const std::vector<std::string> own = SceneNames(frontEnd);
    if (Holds(own, scene)) return std::nullopt;
    std::string problem = "--scene '" + scene + "' is not a scene of --front-end " + std::string(frontEnd) +
                          " (its scenes: " + Joined(own) + ")";
    for (const std::string_view other : kFrontEnds) {
        // Asked under a for a scene only kit has, this tries b, then kit, one Runtime after
        // another.
        if (other != frontEnd && Holds(SceneNames(other), scene))
            return problem + "; --front-end " + std::string(other) + " has it";
    }
    return problem;
}

}  // namespace app
