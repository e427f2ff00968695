#pragma once

namespace game {

class CarControl;

// The kit's demo controller. For now it holds only the keyboard input routine and its speed threshold, which
// the vehicle controller uses too.
class CarMain {
public:
    // Forward speed, m/s, that separates rolling from standing.
    static inline float GEARSPEEDMIN = 0.2f;

    // Reads the "Horizontal", "Vertical" and "Jump" axes into all five inputs of Car, with an automatic
    // forward / neutral / reverse gearbox; returns the brake-release state for the caller to pass back next frame.
    static bool SendInput(CarControl& Car, bool reverseRequiresStop, bool brakeRelease);
};

}  // namespace game
