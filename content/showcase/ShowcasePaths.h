/*
 * Spells out where scene objects sit in the hierarchy, as names joined by slashes from a root
 * object down. Fixed objects have constants, while numbered ones have functions that take an index
 * from zero and add one for the name. An index is used as it comes, and a renamed object needs its
 * path changed here to match.
 */
#pragma once
#include <string>

// The "showcase" and "flythrough" scenes' objects by path, for the tests and the screenshot script.
namespace content::showcase_paths {

inline constexpr const char* kScene = "showcase";
inline constexpr const char* kFlythroughScene = "flythrough";

inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kTouchCamera = "Touch Camera";
inline constexpr const char* kFreeCamera = "Free Camera";
// Car(0) gives "Showroom/Cars/Truck 1". BuildCars puts the same names together on its own, so the
// two must change together.
inline std::string Car(int index) { return "Showroom/Cars/Truck " + std::to_string(index + 1); }

inline constexpr const char* kCarName = "Canvas/Cars/Name";
inline constexpr const char* kPreviousCar = "Canvas/Cars/Previous";
inline constexpr const char* kNextCar = "Canvas/Cars/Next";
inline std::string CarButton(int index) { return "Canvas/Cars/Pick/Car" + std::to_string(index + 1); }

inline constexpr const char* kBrakeToggle = "Canvas/Test/BrakeWarning/Toggle";
inline constexpr const char* kRpmSlider = "Canvas/Test/Rpm/Slider";
inline constexpr const char* kSpeedSlider = "Canvas/Test/Speed/Slider";
inline constexpr const char* kGearSlider = "Canvas/Test/Gear/Slider";

inline constexpr const char* kSpeedometer = "Canvas/Speedometer";
inline constexpr const char* kSpeedText = "Canvas/Speedometer/Speed";
inline constexpr const char* kGearText = "Canvas/Speedometer/Gear/Text";

// Swatch groups "Body", "Glass", "Wheels".
inline std::string Swatch(const std::string& group, int index) {
    // The group goes into the path as given: Swatch("Body", 2) gives
    // "Canvas/Swatches/Body/Swatch3".
    return "Canvas/Swatches/" + group + "/Swatch" + std::to_string(index + 1);
}

inline constexpr const char* kRotatingMode = "Canvas/Cameras/Rotating";
inline std::string PointMode(int index) { return "Canvas/Cameras/Point" + std::to_string(index + 1); }
inline constexpr const char* kNextCamera = "Canvas/Cameras/NextCamera";
inline constexpr const char* kFlythrough = "Canvas/Cameras/Flythrough";

// These two names differ only in the case of two letters, so a lookup must respect case to tell
// them apart.
inline constexpr const char* kFpsNumber = "Canvas/FPSDisplay";
inline constexpr const char* kFpsLabel = "Canvas/FpsDisplay";

inline constexpr const char* kWaypoints = "Waypoints";
inline constexpr const char* kShowroom = "Canvas/Showroom";

}  // namespace content::showcase_paths
