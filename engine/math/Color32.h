/*
 * Stores a colour in four bytes and converts implicitly to and from the float Color. Conversion
 * from Color rounds to nearest, while interpolation works on the byte values and truncates, so the
 * two can differ by one step.
 */
#pragma once
#include <cstdint>
#include <iosfwd>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

// 8 bits per channel; converts to and from Color (clamped, rounded to nearest).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    // A byte survives the trip to Color and back, since rounding undoes the small division error.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Exact, unlike the comparison of Color.
    constexpr bool operator==(const Color32& o) const = default;

    static Color32 Lerp(const Color32& a, const Color32& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Channels outside 0..255 saturate.
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t) {
        return {LerpChannel(a.r, b.r, t), LerpChannel(a.g, b.g, t), LerpChannel(a.b, b.b, t), LerpChannel(a.a, b.a, t)};
    }

private:
    // Clamping first keeps the product within 0..255. A channel of 0.5 gives 127.5, which rounds
    // to the even 128; NaN ends as 0.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
    // Drops the fraction: halfway from 0 to 255 is 127. The saturating conversion must precede the
    // clamp, because a large t can exceed the int range. From 200 to 250 with t = 2, 300 becomes
    // 255.
    static std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t) {
        const float value = Mathf::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), t);
        return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::ToIntSaturated(value), 0, 255));
    }
};

std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace engine
