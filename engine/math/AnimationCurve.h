#pragma once
#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

// Keys sorted by time, cubic Hermite between them, held at the end values outside. An infinite tangent on
// either side of a segment makes it a step (holds the earlier value).
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Empty curve gives 0.
    float Evaluate(float time) const;

    // Keeps the key's tangents. Returns its index, or -1 if a key already has that time or the time is not finite.
    int AddKey(const Keyframe& key);
    // Smooth tangents for the new key: the slope between its neighbours (to the single neighbour at an end,
    // flat when alone); other keys keep theirs. Returns the key's index, or -1 if a key already has that time.
    int AddKey(float time, float value);
    // Out-of-range indices are ignored.
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Keys at a non-finite time are dropped.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }

private:
    int IndexOfTime(float time) const;
    int Insert(const Keyframe& key);
    void SetSmoothTangents(int index);

    std::vector<Keyframe> keys_;
};

}  // namespace engine
