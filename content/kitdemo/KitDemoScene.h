#pragma once
#include <string>
#include <vector>

namespace content {

// The vehicle kit's demonstration scene: a test ground (asphalt, an ice patch, a ramp, bumps, a wall, a 10° slope,
// terrain beyond), four kit trucks (one six-wheeled, one carrying a payload), the camera rig with its six modes,
// mirrors and map camera, the main light, and the demo controller with the test harness and telemetry overlay.
void BuildKitDemoScene();

// Registers the kit front-end: the kit trucks and the demo scene, which is its whole scene list.
std::vector<std::string> RegisterFrontEndKit();

}  // namespace content
