/*
 * Samples keyframe curves onto an object and the objects below it in two passes. The first
 * evaluates each binding and collects the values by path and property group. The second hands each
 * touched group to its writer in one call. SetCurve keeps at most one curve per path and property,
 * so two bindings never compete for the same slot within a sample.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>

#include "engine/animation/AnimatedPropertyWriters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

using Writers = AnimatedPropertyWriters;

// The values one sample writes to one object, gathered so each property is set once.
struct Pending {
    // Points at the string inside the binding, so sampling compares paths without copying them.
    const std::string* path = nullptr;
    Ref<GameObject> object;
    std::array<Writers::Values, kAnimatedGroupCount> values{};
    // Bit i of a group's mask says that values[group][i] was filled by a curve; the other entries
    // mean nothing to the writer.
    std::array<unsigned, kAnimatedGroupCount> masks{};
};

// An empty path names the root itself; a path that finds nothing gives null.
GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* found = root.transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

void Gather(Pending& target, AnimatedProperty property, float value) {
    const Writers::Channel channel = Writers::ChannelOf(property);
    const auto group = static_cast<int>(channel.group);
    target.values[group][channel.index] = value;
    target.masks[group] |= 1u << channel.index;
}

// Groups without a mask bit are skipped, so properties that no curve drives keep their current
// values.
void Write(const Pending& target) {
    GameObject& object = *target.object;
    for (int group = 0; group < kAnimatedGroupCount; ++group) {
        if (!target.masks[group]) continue;
        if (Writers::Writer writer = Writers::Find(static_cast<AnimatedGroup>(group)))
            writer(object, target.values[group], target.masks[group]);
    }
}

}  // namespace

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    for (Binding& binding : bindings_) {
        if (binding.path == path && binding.property == property) {
            binding.curve = std::move(curve);
            return;
        }
    }
    bindings_.push_back({std::move(path), property, std::move(curve)});
}

// Reads only each curve's last key, so it relies on keys being in time order. A clip without keys
// has length 0.
float AnimationClip::length() const {
    float last = 0.0f;
    for (const Binding& binding : bindings_)
        if (!binding.curve.keys().empty()) last = std::max(last, binding.curve.keys().back().time);
    return last;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    std::vector<Pending> targets;
    for (const Binding& binding : bindings_) {
        auto found =
            std::find_if(targets.begin(), targets.end(), [&](const Pending& p) { return *p.path == binding.path; });
        if (found == targets.end()) {
            Pending fresh;
            fresh.path = &binding.path;
            fresh.object = Resolve(root, binding.path);
            // Stored even when the object is null, so further bindings with the same missing path
            // don't search the hierarchy again.
            targets.push_back(fresh);
            found = targets.end() - 1;
        }
        if (found->object) Gather(*found, binding.property, binding.curve.Evaluate(time));
    }
    // Writing one property (the active state, say) may destroy objects that later targets name.
    for (const Pending& target : targets)
        if (target.object) Write(target);
}

std::vector<std::string> AnimationClip::MissingPaths(const GameObject& root) const {
    std::vector<std::string> missing;
    for (const Binding& binding : bindings_) {
        const bool found = binding.path.empty() || root.transform()->Find(binding.path) != nullptr;
        // Several curves may share one missing path; it is reported once.
        if (!found && std::find(missing.begin(), missing.end(), binding.path) == missing.end())
            missing.push_back(binding.path);
    }
    return missing;
}

}  // namespace engine
