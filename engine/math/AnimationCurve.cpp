/*
 * Stores keyframes in time order and interpolates between the two that surround a given time.
 * SetKeys and Insert both keep keys_ sorted and free of non-finite times, and the binary search in
 * Evaluate depends on that. AddKey refuses a time already in use, whereas SetKeys lets duplicates
 * through. Tangents are value per unit of time, and Hermite scales them by the length of the
 * segment.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Keys at the same time give 0 instead of a division by zero; SetSmoothTangents relies on this for
// a lone key.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
}

// Needs a.time < b.time, which Evaluate's search ensures. With flat tangents from (0, 0) to (1,
// 1), time 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    // A NaN tangent makes a step too. The earlier value holds until the next key's own time.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * dt * a.outTangent +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * dt * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = Slope({timeStart, valueStart}, {timeEnd, valueEnd});
    // With both inner tangents equal to the slope, the cubic reduces to a straight line. The outer
    // tangents are not used, as the curve is flat outside its keys.
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Must come before the sort, since a NaN time would break the ordering that the sort requires.
    std::erase_if(keys_, [](const Keyframe& key) { return !std::isfinite(key.time); });
    // Stable, so keys sharing a time keep their given order. Between the end keys such a pair
    // makes a jump: the curve approaches the first and takes the last from that time on.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written so that NaN also holds the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than time. The two checks above ensure that it exists and
    // has a key before it.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time) || IndexOfTime(key.time) >= 0) return -1;
    return Insert(key);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    // The slope comes from the neighbours alone: a key added at time 1 between (0, 0) and (2, 4)
    // gets tangent 2, whatever its own value.
    if (index >= 0) SetSmoothTangents(index);
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

int AnimationCurve::IndexOfTime(float time) const {
    for (int i = 0; i < length(); ++i)
        if (keys_[static_cast<std::size_t>(i)].time == time) return i;
    return -1;
}

int AnimationCurve::Insert(const Keyframe& key) {
    // Kept as an index because inserting may reallocate and invalidate iterators.
    const auto index = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey) - keys_.begin();
    keys_.insert(keys_.begin() + index, key);
    return static_cast<int>(index);
}

void AnimationCurve::SetSmoothTangents(int index) {
    const auto i = static_cast<std::size_t>(index);
    // At either end the key stands in for its missing neighbour, which leaves the slope to the one
    // that exists.
    const Keyframe& previous = keys_[index > 0 ? i - 1 : i];
    const Keyframe& next = keys_[i + 1 < keys_.size() ? i + 1 : i];
    const float tangent = Slope(previous, next);
    keys_[i].inTangent = tangent;
    keys_[i].outTangent = tangent;
}

}  // namespace engine
