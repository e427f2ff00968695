#pragma once

// The kit demo scene's objects by name, for the scene, the tests, the screenshots and the benchmark.
namespace content::kitdemo_paths {

// The object that carries CarMain, CarTest and CarTelemetry.
inline constexpr const char* kController = "KitDemo";
inline constexpr const char* kRig = "Main Camera";
inline constexpr const char* kMapCamera = "Map Camera";
inline constexpr const char* kLight = "Directional Light";
inline constexpr const char* kPayload = "Payload";
inline constexpr const char* kStartPoint = "StartPoint";
inline constexpr const char* kMirrorLeft = "Mirrors/Left";
inline constexpr const char* kMirrorRight = "Mirrors/Right";
inline constexpr const char* kMirrorRear = "Mirrors/Rear";
// The demo's cars, in switching order: the payload rides on the second, the third has six wheels.
inline constexpr int kCarCount = 4;
inline constexpr int kPayloadCar = 1;
inline constexpr int kSixWheelCar = 2;

}  // namespace content::kitdemo_paths
