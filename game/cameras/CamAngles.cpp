#include "game/cameras/CamAngles.h"

#include <cmath>

namespace game::cam_angles {
namespace {

constexpr double kTurn = 360.0;
constexpr double kHalfTurn = 180.0;

// What `while (a > hi) a -= 360` leaves, in one step.
double DownTo(double a, double hi) {
    if (a <= hi) return a;
    const double r = std::fmod(a - hi, kTurn);
    return r == 0.0 ? hi : hi - (kTurn - r);
}

// What `while (a < lo) a += 360` leaves, in one step.
double UpTo(double a, double lo) {
    if (a >= lo) return a;
    const double r = std::fmod(lo - a, kTurn);
    return r == 0.0 ? lo : lo + (kTurn - r);
}

}  // namespace

float ClampAngle(float a, float min, float max) {
    // Whole turns never reach a limit at infinity: such limits leave the angle; an angle that is not a number
    // takes the lower limit.
    if (!std::isfinite(min) || !std::isfinite(max)) return a;
    if (!std::isfinite(a)) return min;
    const double lo = min, hi = UpTo(max, min);
    const double v = UpTo(DownTo(a, hi), lo);
    if (v <= hi) return static_cast<float>(v);
    return static_cast<float>(v - (lo + hi) / 2.0 < kHalfTurn ? hi : lo);
}

}  // namespace game::cam_angles
