/*
 * Draws pseudo-random numbers, points and rotations from one shared state. The draws come down to
 * NextBits, which advances that state by one step, so adding or reordering calls changes what
 * later ones return. The sphere and circle samplers retry until a point fits and so use a varying
 * number of steps.
 */
#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr std::uint32_t kSeedMultiplier = 1812433253u;
constexpr std::uint32_t kMantissaMask = 0x7FFFFFu;
// Equal to the mask, so value() reaches exactly 1 when all the kept bits are set.
constexpr float kMantissaMax = 8388607.0f;
constexpr float kMinDirectionSqr = 1e-8f;

constexpr Random::State Seeded(int seed) {
    Random::State s;
    s.s0 = static_cast<std::uint32_t>(seed);
    // The + 1 keeps seed 0 from giving an all-zero state: s1 becomes 1.
    s.s1 = s.s0 * kSeedMultiplier + 1u;
    s.s2 = s.s1 * kSeedMultiplier + 1u;
    s.s3 = s.s2 * kSeedMultiplier + 1u;
    return s;
}

// Initialized at compile time, so draws made during static initialization already see a seeded
// state.
constinit Random::State state = Seeded(0);

// Braces evaluate left to right, which fixes which draw becomes x, y and z.
Vector3 InsideCube() { return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}; }

}  // namespace

void Random::InitState(int seed) { state = Seeded(seed); }

Random::State Random::GetState() { return state; }

void Random::SetState(const State& newState) {
    // xorshift never leaves the all-zero state; it would return 0 forever and stall the rejection samplers.
    state = newState == State{} ? Seeded(0) : newState;
}

std::uint32_t Random::NextBits() {
    std::uint32_t t = state.s0 ^ (state.s0 << 11u);
    state.s0 = state.s1;
    state.s1 = state.s2;
    state.s2 = state.s3;
    state.s3 = state.s3 ^ (state.s3 >> 19u) ^ t ^ (t >> 8u);
    return state.s3;
}

int Random::Range(int min, int maxExclusive) {
    if (min >= maxExclusive) return min;
    // The span can exceed int, up to 2^32 - 1, hence the 64-bit arithmetic.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Scales 32 random bits to [0, span) without a modulo: bits of 2^31 with span 10 give 5.
    const auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(NextBits()) * span) >> 32u);
    return static_cast<int>(min + offset);
}

float Random::Range(float min, float maxInclusive) {
    const float v = Mathf::LerpUnclamped(min, maxInclusive, value());
    // Rounding in the lerp must not step outside the range.
    return Mathf::Clamp(v, Mathf::Min(min, maxInclusive), Mathf::Max(min, maxInclusive));
}

float Random::value() { return static_cast<float>(NextBits() & kMantissaMask) / kMantissaMax; }

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p = InsideCube();
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = InsideCube();
        const float sqr = p.sqrMagnitude();
        // Dropping the cube's corners keeps directions uniform; the lower bound avoids dividing by
        // a length near zero.
        if (sqr > kMinDirectionSqr && sqr <= 1.0f) return p / std::sqrt(sqr);
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion Random::rotation() {
    const float u1 = value();
    const float u2 = value() * 2.0f * Mathf::PI;
    const float u3 = value() * 2.0f * Mathf::PI;
    // a² + b² = 1, so u1 shares the unit length between two circles whose angles are u2 and u3.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace engine
