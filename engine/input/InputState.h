#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class Runtime;

// The Runtime's input service behind Input: injected state and the per-frame sample.
class InputState {
public:
    explicit InputState(Runtime& runtime);
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    void Sample(float dt);

    struct Key {
        bool held = false;     // as injected
        bool pressed = false;  // as sampled for this frame
        bool down = false;
        bool up = false;
        bool pendingDown = false;
        bool pendingUp = false;
    };
    struct AxisState {
        InputAxis axis;
        float value = 0.0f;
        float raw = 0.0f;
        bool overridden = false;
        float overrideValue = 0.0f;
    };

    // Read-only: SetKey keeps the list of keys the next sample must look at.
    const Key& key(KeyCode code) const { return keys_[static_cast<std::size_t>(code)]; }
    // Null (and a warning once per name) for an unknown axis.
    AxisState* FindAxis(std::string_view name);
    void DefineAxis(InputAxis axis);
    void SetKey(KeyCode code, bool pressed);
    void Reset();

    Vector2 mousePosition;
    Vector2 pendingScroll, scroll;
    Vector2 pendingMouseDelta, mouseDelta;
    std::vector<Touch> touches;

private:
    void UpdateKeyAxis(AxisState& state, float dt);

    Runtime& runtime_;
    int hookId_;
    std::array<Key, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    // A sample touches only the keys set since the last one and those that went down or up in it; every
    // other key already reads as its held state with no edges.
    std::vector<std::size_t> changedKeys_;
    std::vector<std::size_t> edgeKeys_;
    std::vector<AxisState> axes_;
    std::vector<std::string> warned_;
};

}  // namespace engine
