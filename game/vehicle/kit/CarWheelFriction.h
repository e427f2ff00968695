#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game {

struct CarFrictionCurve;
class GUICanvas;

// The tyre curve mathematics: tables that map a slope parameter to a value ratio, and the search for a
// designed curve's true maximum.
class CarWheelFriction {
public:
    static constexpr int kTableSize = 50;
    using Table = std::array<float, kTableSize>;

    static constexpr float MCt0 = 0.9f;
    static constexpr float MCt1 = 1.3f;
    static const Table MCforward;
    static const Table MCsideways;

    // f_C(Slope) × Slip.
    static float GetValue(const Table& C, float Slope, float Slip);
    // The slope whose ratio is Value / Slip; a ratio that is not a number reads as the table's low end.
    static float GetSlope(const Table& C, float Slip, float Value);
    // The highest point of the Hermite segment between the grip point and the sliding point.
    static engine::Vector2 GetSpLineMax(float Slip0, float Value0, float Slip1, float Value1);
    static engine::Vector2 GetPeakValue(const Table& C, float grip, float gripRange, float drift);
    // How many points the peak search may sample between the two slips.
    static int GetSpLineSamples(float Slip0, float Slip1);

    // Debug drawing of a designed curve: grip point at slip 1, sliding point at gripRange + 1, the drift slope
    // beyond; the scaled form multiplies both slips by scale.
    static void DrawFrictionCurve(GUICanvas& canvas, const Table& C, const CarFrictionCurve& curve,
                                  const engine::Color& color);
    static void DrawScaledFrictionCurve(GUICanvas& canvas, const Table& C, const CarFrictionCurve& curve, float scale,
                                        const engine::Color& color);
};

}  // namespace game
