#pragma once
#include <memory>
#include <string>

namespace engine {
class TerrainData;
}

namespace content {

// Registers the track scenes (game::scene_names::Track of 1 … kTrackCount) and the pick-up templates with the
// current Runtime.
void RegisterTracks();
// Builds the track's scene: ground, sky and light, the main camera with its chase camera, each level's spawn
// point, finish point and finish level (the finish trigger with its arch, the coins and the fuel cans), and the
// Canvas with the level's GameHandler.
void BuildTrack(int trackNo);
// The track's ground, sky, sun (with its glow, kSunFlare) and every level's road, with no camera and no level
// play: a stage for other scenes. Returns the ground.
std::shared_ptr<engine::TerrainData> BuildTrackScenery(int trackNo);

// The sun's glow over every track.
inline constexpr const char* kSunFlare = "Sun Flare";

}  // namespace content
