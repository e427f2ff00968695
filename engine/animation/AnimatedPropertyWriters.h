#pragma once
#include <array>

#include "engine/animation/AnimatedProperty.h"

namespace engine {

class GameObject;

// How a sampled clip reaches the components it animates. Animation writes the transform and the active state
// itself; the module that owns another group's component (engine/ui: anchored position, colour, group alpha)
// registers the writer for it, so animation needs none of its types. A group without a writer is skipped.
class AnimatedPropertyWriters {
public:
    struct Channel {
        AnimatedGroup group;
        int index;  // x, y, z; r, g, b, a
    };
    using Values = std::array<float, 4>;
    // Writes channel i of `values` to `object` where bit i of `mask` is set.
    using Writer = void (*)(GameObject& object, const Values& values, unsigned mask);

    static Channel ChannelOf(AnimatedProperty property);
    // `current` with its first `count` channels replaced by the animated ones that `mask` names.
    template <class V>
    static V Merge(V current, const Values& values, unsigned mask, int count) {
        for (int i = 0; i < count; ++i)
            if (mask & (1u << i)) current[i] = values[i];
        return current;
    }
    static void Register(AnimatedGroup group, Writer writer);
    static Writer Find(AnimatedGroup group);
};

}  // namespace engine
