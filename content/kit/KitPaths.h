#pragma once
#include <string>

// The vehicle kit's trucks by resource path ("kit/truck0" … "kit/truck4") and the names of their parts, for
// front-end B, the kit's demo, the tests and the benchmarks.
namespace content::kit_paths {

inline constexpr int kTruckCount = 5;
inline constexpr const char* kTruckPrefix = "kit/truck";
inline std::string Truck(int index) { return kTruckPrefix + std::to_string(index); }

inline constexpr const char* kWheelFL = "Wheels/FL";
inline constexpr const char* kWheelFR = "Wheels/FR";
inline constexpr const char* kWheelRL = "Wheels/RL";
inline constexpr const char* kWheelRR = "Wheels/RR";
// Six-wheeled trucks only: the middle wheels, which only spin.
inline constexpr const char* kWheelML = "Wheels/ML";
inline constexpr const char* kWheelMR = "Wheels/MR";
// Visual wheel pivots, placed on the ground each frame, and the spinning wheel meshes under them.
inline constexpr const char* kPivotFL = "WheelMeshes/FL";
inline constexpr const char* kPivotFR = "WheelMeshes/FR";
inline constexpr const char* kPivotRL = "WheelMeshes/RL";
inline constexpr const char* kPivotRR = "WheelMeshes/RR";
inline constexpr const char* kPivotML = "WheelMeshes/ML";
inline constexpr const char* kPivotMR = "WheelMeshes/MR";
inline constexpr const char* kWheelMeshFL = "WheelMeshes/FL/Mesh";
inline constexpr const char* kWheelMeshFR = "WheelMeshes/FR/Mesh";
inline constexpr const char* kWheelMeshRL = "WheelMeshes/RL/Mesh";
inline constexpr const char* kWheelMeshRR = "WheelMeshes/RR/Mesh";
inline constexpr const char* kWheelMeshML = "WheelMeshes/ML/Mesh";
inline constexpr const char* kWheelMeshMR = "WheelMeshes/MR/Mesh";
// The dented body mesh, its dented collider and the loose parts that dents move and turn.
inline constexpr const char* kBody = "Body";
inline constexpr const char* kCabCollider = "Cab";
inline constexpr const char* kMirrorL = "Body/MirrorL";
inline constexpr const char* kMirrorR = "Body/MirrorR";
inline constexpr const char* kSteeringWheel = "Body/SteeringColumn/SteeringWheel";
// The sound layers' sources and the camera set's cameras.
inline constexpr const char* kSounds = "Sounds";
inline constexpr const char* kCameras = "Cameras";
inline constexpr const char* kCenterOfMass = "CenterOfMass";
// The load bed's trigger: cargo that leaves it is lost.
inline constexpr const char* kCargoTrigger = "LoadBed/CargoTrigger";
inline constexpr const char* kBrakeLightL = "Lights/BrakeLightL";
inline constexpr const char* kBrakeLightR = "Lights/BrakeLightR";
// Glow objects shown while the on-screen brake is held.
inline constexpr const char* kBrakeGlowL = "Lights/BrakeGlowL";
inline constexpr const char* kBrakeGlowR = "Lights/BrakeGlowR";

}  // namespace content::kit_paths
