#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The front-ends the game ships, as --front-end names them.
inline constexpr std::string_view kFrontEnds[] = {"a", "b", "kit"};

// Registers the scenes of front-end `frontEnd` ("a", "b" or "kit", the vehicle kit's demo) with the current
// Runtime and returns their order; the first one starts the game.
std::vector<std::string> RegisterScenes(std::string_view frontEnd = "a");

// The scenes of a front-end, from a Runtime of their own; call it while no other Runtime lives.
std::vector<std::string> SceneNames(std::string_view frontEnd);

// Why `scene` can't start front-end `frontEnd`, in one line that lists the front-end's scenes and names the
// --front-end that has it; nothing when it can. Call it while no other Runtime lives.
std::optional<std::string> SceneProblem(std::string_view frontEnd, const std::string& scene);

}  // namespace app
