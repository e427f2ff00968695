#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/WrapMode.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

class GameObject;

// Keyframed properties of an object and its children, authored in code and shared (std::shared_ptr) between
// the Animation components that play it. Each curve drives one property of the object at a path below the
// animated object ("" for the object itself, "Panel/Title" for a grandchild).
class AnimationClip {
public:
    struct Binding {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };

    std::string name;
    WrapMode wrapMode = WrapMode::Default;

    AnimationClip() = default;
    explicit AnimationClip(std::string clipName) : name(std::move(clipName)) {}

    // Replaces an earlier curve for the same path and property.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void ClearCurves() { bindings_.clear(); }
    const std::vector<Binding>& bindings() const { return bindings_; }
    // The time of the last key of any curve.
    float length() const;

    // Writes every curve's value at `time` to the objects below `root`. Paths that lead nowhere are skipped.
    void SampleAnimation(GameObject& root, float time) const;
    // The paths that name no object below `root`.
    std::vector<std::string> MissingPaths(const GameObject& root) const;

private:
    std::vector<Binding> bindings_;
};

}  // namespace engine
