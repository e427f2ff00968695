/*
 * Gathers scalar maths for the engine: rounding, clamping, interpolation, angles, powers of two
 * and damping. The functions keep no state; SmoothDamp's velocity lives with the caller and is
 * passed by reference. Conversions from float to int go through ToIntSaturated, because casting an
 * out-of-range float is undefined. The angle helpers build on DeltaAngle, which in turn rests on
 * Repeat.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers in degrees where angles are concerned; Lerp/InverseLerp clamp, Sign(0) is +1.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, far too small to serve as a general comparison tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Floor(float f) { return std::floor(f); }
    // Halves go to the even neighbour, whatever the floating-point environment says.
    static float Round(float f) {
        // Halving, rounding and doubling always yields an even number: 2.5 goes through 1.25 to 2,
        // and 3.5 through 1.75 to 4.
        if (std::fabs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
        return std::round(f);
    }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    // The most negative int has no positive counterpart; it saturates.
    static constexpr int Abs(int v) {
        if (v == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
        return v < 0 ? -v : v;
    }
    // When either argument is NaN the comparison fails and b is returned, so the order of
    // arguments matters then.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return Extreme(values, true); }
    static constexpr int Min(std::initializer_list<int> values) { return Extreme(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Extreme(values, false); }
    static constexpr int Max(std::initializer_list<int> values) { return Extreme(values, false); }

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    // NaN passes through unchanged, as both comparisons fail.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Takes the short way round and does not wrap the result: halfway from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    // Also works for a falling range: 2.5 between 10 and 0 gives 0.75. An empty range gives 0
    // rather than dividing by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        // Returning target itself prevents overshoot and rounding residue. A negative maxDelta
        // fails this test and moves away from the target.
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Returns target as given when it is within reach; otherwise the result is unwrapped, so 350
    // towards 10 with maxDelta 15 gives 365.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // Eases in and out with zero slope at both ends: 0.25 becomes 0.15625, so a range of 0 to
        // 10 gives 1.5625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring toward target; never overshoots it.
    // deltaTime is always explicit (the maths layer has no clock); the short form takes it in place of maxSpeed.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // Infinity makes the limit on the distance infinite, so speed is not capped.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime) {
        // Aims at the nearest equivalent of the target: from 350 to 10 it heads for 370. The
        // result may therefore leave 0..360.
        return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                          deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float deltaTime) {
        return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }

    // t wrapped into [0, length].
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Folds a sawtooth of twice the length into a triangle wave: t = 7 with length 5 gives 5 - |7
    // - 5| = 3.
    static float PingPong(float t, float length) { return length - Abs(Repeat(t, length * 2.0f) - length); }
    // Shortest signed difference, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // Repeat brings the difference into 0..360, and anything past 180 is shorter the other
        // way: 350 to 10 gives 20, 10 to 350 gives 340 and then -20.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // The tolerance is a millionth of the larger magnitude, so about 0.001 at 1000. Close to zero
    // only the tiny Epsilon term remains: 0 and 1e-7 are not approximately equal, yet 0 equals 0
    // because that term is above zero.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Subtracting 1 flips the lowest set bit and those below it, so the AND is 0 only with a
    // single bit set: 8 & 7 is 0, 6 & 5 is 4.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Non-positive values give 0; values past the largest int power of two give that power.
    static constexpr int NextPowerOfTwo(int value) {
        if (value <= 0) return 0;
        // Without this, the result would be 1 << 31, which an int cannot hold.
        if (value > kLargestPowerOfTwo) return kLargestPowerOfTwo;
        // Subtracting 1 first lets a power of two map to itself. The shifts then copy the highest
        // bit into all lower ones: 5 becomes 4, then 7, and finally 8.
        auto v = static_cast<std::uint32_t>(value) - 1u;
        v |= v >> 1u;
        v |= v >> 2u;
        v |= v >> 4u;
        v |= v >> 8u;
        v |= v >> 16u;
        return static_cast<int>(v + 1u);
    }
    static constexpr int ClosestPowerOfTwo(int value) {
        const int next = NextPowerOfTwo(value);
        const int previous = next >> 1;
        // Ties go up: 6 lies midway between 4 and 8 and gives 8, while 5 gives 4.
        return value - previous < next - value ? previous : next;
    }

    // NaN gives 0; values beyond int range saturate rather than invoking undefined behaviour.
    static int ToIntSaturated(float f) {
        if (std::isnan(f)) return 0;
        // The bound is 2^31 because the largest int has no exact float. The lower bound uses a
        // strict test, as -2^31 itself fits in an int.
        if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (f < -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
    // a + b, held at the int limits instead of wrapping.
    static constexpr int AddSaturated(int a, int b) {
        // Summed in 64 bits, where two ints cannot overflow.
        const std::int64_t sum = static_cast<std::int64_t>(a) + b;
        return static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

private:
    static constexpr int kLargestPowerOfTwo = 1 << 30;

    template <typename T>
    static constexpr T Extreme(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) return T{};
        // Starts from the first element rather than 0, so a list of only negative values gives the
        // right maximum.
        T best = *values.begin();
        for (T v : values) best = smallest ? (v < best ? v : best) : (v > best ? v : best);
        return best;
    }
};

// Moves current towards target for one step and updates currentVelocity, which the caller must
// keep and pass back on the next call. With current 0, target 10, no velocity, smoothTime 1 and
// deltaTime 0.5, it returns about 2.63 and leaves a velocity of about 7.37.
inline float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                               float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling std::exp: at x = 1 it gives about 0.3683 against 0.3679.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float originalTarget = target;
    // Limits speed by limiting the distance the spring sees; target is then moved to match, so the
    // real one is saved first.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Catches a result past the caller's target, whichever side current started on. The test uses
    // originalTarget because target may have been pulled closer by the speed limit.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Landing exactly on the target leaves nothing to move: (output - originalTarget) / dt is zero.
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

}  // namespace engine
