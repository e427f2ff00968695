#pragma once

namespace content {

// The first track without its level play, a "Waypoints" object (WaypointCam) with a point over every corner of
// the track's first road, a main camera that FlyCam flies through them, the frame-rate labels and a button back
// to the showroom.
void BuildFlythroughScene();

}  // namespace content
