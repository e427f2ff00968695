#pragma once
#include <string>

namespace content {

// The scene of a track: "track" followed by its number (1 … kTrackCount).
std::string TrackSceneName(int trackNo);
// Registers every track scene and the pick-up templates with the current Runtime.
void RegisterTracks();
// Builds the track's scene: ground, sky and light, the main camera with its chase camera, each level's spawn
// point, finish point and finish level (the finish trigger with its arch, the coins and the fuel cans), and the
// Canvas with the level's GameHandler.
void BuildTrack(int trackNo);

}  // namespace content
