#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The values one sample writes to one object, gathered so each property is set once.
struct Pending {
    const std::string* path = nullptr;
    Ref<GameObject> object;
    Vector3 position, scale, euler;
    Vector2 anchored;
    Color color;
    float groupAlpha = 0.0f;
    bool active = false;
    unsigned positionMask = 0, scaleMask = 0, eulerMask = 0, anchoredMask = 0, colorMask = 0;
    bool hasGroupAlpha = false, hasActive = false;
};

GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* found = root.transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

template <class V>
V Masked(V current, const V& animated, unsigned mask, int count) {
    for (int i = 0; i < count; ++i)
        if (mask & (1u << i)) current[i] = animated[i];
    return current;
}

void Gather(Pending& target, AnimatedProperty property, float value) {
    const auto index = static_cast<int>(property);
    switch (property) {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            const int i = index - static_cast<int>(AnimatedProperty::LocalPositionX);
            target.position[i] = value;
            target.positionMask |= 1u << i;
            break;
        }
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            const int i = index - static_cast<int>(AnimatedProperty::LocalScaleX);
            target.scale[i] = value;
            target.scaleMask |= 1u << i;
            break;
        }
        case AnimatedProperty::LocalEulerX:
        case AnimatedProperty::LocalEulerY:
        case AnimatedProperty::LocalEulerZ: {
            const int i = index - static_cast<int>(AnimatedProperty::LocalEulerX);
            target.euler[i] = value;
            target.eulerMask |= 1u << i;
            break;
        }
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY: {
            const int i = index - static_cast<int>(AnimatedProperty::AnchoredPositionX);
            target.anchored[i] = value;
            target.anchoredMask |= 1u << i;
            break;
        }
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA: {
            const int i = index - static_cast<int>(AnimatedProperty::ColorR);
            target.color[i] = value;
            target.colorMask |= 1u << i;
            break;
        }
        case AnimatedProperty::CanvasGroupAlpha:
            target.groupAlpha = value;
            target.hasGroupAlpha = true;
            break;
        case AnimatedProperty::Active:
            target.active = value > 0.5f;
            target.hasActive = true;
            break;
    }
}

void Write(const Pending& target) {
    GameObject& object = *target.object;
    Transform& transform = *object.transform();
    if (target.positionMask)
        transform.SetLocalPosition(Masked(transform.localPosition(), target.position, target.positionMask, 3));
    if (target.scaleMask) transform.SetLocalScale(Masked(transform.localScale(), target.scale, target.scaleMask, 3));
    if (target.eulerMask)
        transform.SetLocalEulerAngles(Masked(transform.localEulerAngles(), target.euler, target.eulerMask, 3));
    if (target.anchoredMask)
        if (auto* rect = ComponentCast<RectTransform>(&transform))
            rect->SetAnchoredPosition(Masked(rect->anchoredPosition(), target.anchored, target.anchoredMask, 2));
    if (target.colorMask)
        if (auto* graphic = object.GetComponent<Graphic>())
            graphic->color = Masked(graphic->color, target.color, target.colorMask, 4);
    if (target.hasGroupAlpha)
        if (auto* group = object.GetComponent<CanvasGroup>()) group->alpha = target.groupAlpha;
    if (target.hasActive && object.activeSelf() != target.active) object.SetActive(target.active);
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
        if (!found && std::find(missing.begin(), missing.end(), binding.path) == missing.end())
            missing.push_back(binding.path);
    }
    return missing;
}

}  // namespace engine
