/*
 * Turns injected key, mouse and scroll input into one steady picture per frame. SetKey records
 * changes as they arrive, and Sample, hooked into the Runtime's beforeUpdate, publishes them and
 * then moves the axes. Key axes read the pressed flags published earlier in the same Sample, so
 * keys must be handled before axes. The lists of changed and edge keys let a sample skip the keys
 * that did not move.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/HookOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kMouseSensitivity = 0.1f;
// Fast enough that a button axis reaches 0 or 1 in a single sample of a millisecond or longer:
// 1000 * 0.001 = 1.
constexpr float kButtonSpeed = 1000.0f;

// One speed serves as both sensitivity (towards a pressed direction) and gravity (back to rest).
// At the default 3 an axis needs a third of a second from 0 to full.
InputAxis KeyAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive,
                  float speed = 3.0f) {
    InputAxis axis;
    axis.name = std::move(name);
    axis.negative = negative;
    axis.positive = positive;
    axis.altNegative = altNegative;
    axis.altPositive = altPositive;
    axis.gravity = speed;
    axis.sensitivity = speed;
    return axis;
}

// With no negative keys the axis target is only ever 0 or 1.
InputAxis Button(std::string name, KeyCode key, KeyCode alt = KeyCode::None) {
    return KeyAxis(std::move(name), KeyCode::None, key, KeyCode::None, alt, kButtonSpeed);
}

// Leaves the key fields alone, as Sample never reads them for a mouse source.
InputAxis MouseAxis(std::string name, InputAxis::Source source) {
    InputAxis axis;
    axis.name = std::move(name);
    axis.source = source;
    axis.sensitivity = kMouseSensitivity;
    return axis;
}

std::vector<InputAxis> DefaultAxes() {
    using K = KeyCode;
    return {
        KeyAxis("Horizontal", K::LeftArrow, K::RightArrow, K::A, K::D),
        KeyAxis("Vertical", K::DownArrow, K::UpArrow, K::S, K::W),
        Button("Jump", K::Space),
        Button("Fire1", K::LeftControl, K::Mouse0),
        Button("Fire2", K::LeftAlt, K::Mouse1),
        Button("Fire3", K::LeftShift, K::Mouse2),
        Button("Submit", K::Return, K::KeypadEnter),
        Button("Cancel", K::Escape),
        MouseAxis("Mouse X", InputAxis::Source::MouseX),
        MouseAxis("Mouse Y", InputAxis::Source::MouseY),
        MouseAxis("Mouse ScrollWheel", InputAxis::Source::MouseScroll),
    };
}

}  // namespace

// The hook captures this, which is why the class is not copyable and why the destructor must
// remove the hook. The default axes go through DefineAxis, so a later definition of the same name
// replaces one of them.
InputState::InputState(Runtime& runtime)
    : runtime_(runtime),
      hookId_(runtime.hooks.beforeUpdate.Add([this] { Sample(runtime_.clock().unscaledDeltaTime()); },
                                             HookOrder::kInputSample)) {
    for (InputAxis& axis : DefaultAxes()) DefineAxis(std::move(axis));
}

InputState::~InputState() { runtime_.hooks.beforeUpdate.Remove(hookId_); }

// Linear search by exact, case-sensitive name. The returned pointer points into axes_, so it must
// not be kept across a DefineAxis that adds a name, which may reallocate the vector.
InputState::AxisState* InputState::FindAxis(std::string_view name) {
    for (AxisState& state : axes_)
        if (state.axis.name == name) return &state;
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warning("Input axis '" + std::string(name) + "' is not set up");
    }
    return nullptr;
}

void InputState::DefineAxis(InputAxis axis) {
    for (AxisState& state : axes_)
        if (state.axis.name == axis.name) {
            // Only the settings are swapped; the current value, raw and override carry over to the
            // new definition.
            state.axis = std::move(axis);
            return;
        }
    axes_.push_back({std::move(axis)});
}

void InputState::SetKey(KeyCode code, bool pressed) {
    // Count is the size of keys_, so indexing with it would run past the end.
    if (code == KeyCode::None || code == KeyCode::Count) return;
    const auto index = static_cast<std::size_t>(code);
    Key& k = keys_[index];
    // A repeat of the current state makes no edge. Both pending flags can still be set between two
    // samples: a quick press and release leaves held false, yet the next sample reports down and
    // up together.
    if (pressed == k.held) return;
    if (pressed)
        k.pendingDown = true;
    else
        k.pendingUp = true;
    k.held = pressed;
    // The list must hold no duplicates: a second visit in Sample would find the pending flags
    // already cleared and wipe the edges just published.
    if (std::find(changedKeys_.begin(), changedKeys_.end(), index) == changedKeys_.end()) changedKeys_.push_back(index);
}

// Drops held keys without an up edge, so a release that arrives afterwards is ignored as a repeat.
// Axis definitions and the names already warned about survive.
void InputState::Reset() {
    for (Key& k : keys_) k = Key{};
    changedKeys_.clear();
    edgeKeys_.clear();
    for (AxisState& state : axes_) {
        state.value = state.raw = 0.0f;
        state.overridden = false;
    }
    pendingScroll = scroll = pendingMouseDelta = mouseDelta = Vector2();
    touches.clear();
}

void InputState::Sample(float dt) {
    // Edges last for one sample. They are cleared before the new changes are read, because a key
    // can be in both lists, for instance pressed in the last frame and released in this one.
    for (const std::size_t index : edgeKeys_) keys_[index].down = keys_[index].up = false;
    edgeKeys_.clear();
    for (const std::size_t index : changedKeys_) {
        Key& k = keys_[index];
        k.down = k.pendingDown;
        k.up = k.pendingUp;
        k.pressed = k.held;
        k.pendingDown = k.pendingUp = false;
        if (k.down || k.up) edgeKeys_.push_back(index);
    }
    changedKeys_.clear();
    scroll = pendingScroll;
    mouseDelta = pendingMouseDelta;
    // Emptied once published, so the same movement is not counted again in the next frame.
    pendingScroll = pendingMouseDelta = Vector2();
    for (AxisState& state : axes_) {
        switch (state.axis.source) {
            case InputAxis::Source::Keys: UpdateKeyAxis(state, dt); break;
            case InputAxis::Source::MouseX: state.raw = mouseDelta.x * state.axis.sensitivity; break;
            case InputAxis::Source::MouseY: state.raw = mouseDelta.y * state.axis.sensitivity; break;
            case InputAxis::Source::MouseScroll: state.raw = scroll.y * state.axis.sensitivity; break;
        }
        // Mouse and scroll axes have no smoothing and no dt factor, since their input is already a
        // per-frame amount.
        if (state.axis.source != InputAxis::Source::Keys) {
            if (state.axis.invert) state.raw = -state.raw;
            state.value = state.raw;
        }
    }
}

// Moves value gradually towards -1, 0 or 1 while raw jumps there at once. With sensitivity 3 and
// dt 0.1, a held positive key takes value through 0.3, 0.6 and 0.9 to 1.
void InputState::UpdateKeyAxis(AxisState& state, float dt) {
    const InputAxis& axis = state.axis;
    auto pressed = [this](KeyCode code) { return code != KeyCode::None && key(code).pressed; };
    const bool positive = pressed(axis.positive) || pressed(axis.altPositive);
    const bool negative = pressed(axis.negative) || pressed(axis.altNegative);
    // Opposite keys held together cancel to 0, and the axis then falls back at gravity.
    float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    if (axis.invert) target = -target;
    state.raw = target;
    if (target == 0.0f) {
        state.value = Mathf::MoveTowards(state.value, 0.0f, axis.gravity * dt);
        return;
    }
    // Opposite signs mean a reversal. From 0.6 towards -1 with a step of 0.3, snap gives -0.3,
    // where the plain move would give 0.3.
    if (axis.snap && state.value * target < 0.0f) state.value = 0.0f;
    state.value = Mathf::MoveTowards(state.value, target, axis.sensitivity * dt);
}

}  // namespace engine
