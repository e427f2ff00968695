/*
 * Answers static input queries from the current Runtime's InputState and writes injected input
 * into the same object. The state is looked up afresh on each call, so without a Runtime queries
 * give zero, false or empty values and setters do nothing. Mouse buttons are read as keys, and
 * named buttons as the positive keys of an axis.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/ActionState.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

InputState* State() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<InputState>() : nullptr;
}

// Relies on the mouse codes being consecutive from Mouse0 to Mouse4: button 2 gives Mouse0 + 2,
// while -1 or 5 gives None, which reads as not pressed.
KeyCode MouseKey(int button) {
    constexpr int kButtons = static_cast<int>(KeyCode::Mouse4) - static_cast<int>(KeyCode::Mouse0) + 1;
    if (button < 0 || button >= kButtons) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// Null for no Runtime and for the two codes that are not keys, so callers test the pointer before
// reading a flag.
const InputState::Key* KeyOf(KeyCode code) {
    InputState* state = State();
    if (!state || code == KeyCode::None || code == KeyCode::Count) return nullptr;
    return &state->key(code);
}

template <class Read>
bool ButtonKeys(std::string_view name, Read read) {
    InputState* state = State();
    if (!state) return false;
    const InputState::AxisState* axis = state->FindAxis(name);
    if (!axis) return false;
    // Either key is enough, and each is tested alone: if one is held and the other goes down,
    // GetButtonDown is true again. Negative keys and a SetAxis override play no part.
    for (KeyCode code : {axis->axis.positive, axis->axis.altPositive})
        if (code != KeyCode::None && read(state->key(code))) return true;
    return false;
}

}  // namespace

float Input::GetAxis(std::string_view name) {
    InputState* state = State();
    const InputState::AxisState* axis = state ? state->FindAxis(name) : nullptr;
    if (!axis) return 0.0f;
    // An override hides the computed value but does not replace it, so ClearAxis brings back
    // whatever value the axis then has.
    return axis->overridden ? axis->overrideValue : axis->value;
}

float Input::GetAxisRaw(std::string_view name) {
    InputState* state = State();
    const InputState::AxisState* axis = state ? state->FindAxis(name) : nullptr;
    if (!axis) return 0.0f;
    return axis->overridden ? axis->overrideValue : axis->raw;
}

// An axis that is not defined is left alone, not created. The value is stored as given, without
// clamping to -1..1.
void Input::SetAxis(std::string_view name, float value) {
    InputState* state = State();
    if (InputState::AxisState* axis = state ? state->FindAxis(name) : nullptr) {
        axis->overridden = true;
        axis->overrideValue = value;
    }
}

void Input::ClearAxis(std::string_view name) {
    InputState* state = State();
    if (InputState::AxisState* axis = state ? state->FindAxis(name) : nullptr) axis->overridden = false;
}

void Input::DefineAxis(InputAxis axis) {
    if (InputState* state = State()) state->DefineAxis(std::move(axis));
}

bool Input::GetKey(KeyCode key) {
    const InputState::Key* k = KeyOf(key);
    return k && k->pressed;
}

bool Input::GetKeyDown(KeyCode key) {
    const InputState::Key* k = KeyOf(key);
    return k && k->down;
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState::Key* k = KeyOf(key);
    return k && k->up;
}

bool Input::anyKey() {
    // Starts past code 0 and stops before Count, which is not a key.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
        if (GetKey(static_cast<KeyCode>(i))) return true;
    return false;
}

bool Input::anyKeyDown() {
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
        if (GetKeyDown(static_cast<KeyCode>(i))) return true;
    return false;
}

bool Input::GetButton(std::string_view name) {
    return ButtonKeys(name, [](const InputState::Key& k) { return k.pressed; });
}

bool Input::GetButtonDown(std::string_view name) {
    return ButtonKeys(name, [](const InputState::Key& k) { return k.down; });
}

bool Input::GetButtonUp(std::string_view name) {
    return ButtonKeys(name, [](const InputState::Key& k) { return k.up; });
}

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

Vector3 Input::mousePosition() {
    InputState* state = State();
    return state ? Vector3(state->mousePosition) : Vector3::zero;
}

Vector2 Input::mouseScrollDelta() {
    InputState* state = State();
    return state ? state->scroll : Vector2();
}

int Input::touchCount() {
    InputState* state = State();
    return state ? static_cast<int>(state->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputState* state = State();
    // Having no Runtime counts as out of range too, so it also warns. The signed index is checked
    // on both sides before the cast to an unsigned one.
    if (!state || index < 0 || index >= static_cast<int>(state->touches.size())) {
        Log::Warning("Input::GetTouch: no touch at index " + std::to_string(index));
        return {};
    }
    return state->touches[static_cast<std::size_t>(index)];
}

// Returns the live list, not a copy; SetTouches replaces its contents, so iterators and element
// references must not be kept across that call.
const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    InputState* state = State();
    return state ? state->touches : none;
}

void Input::SetKey(KeyCode key, bool pressed) {
    if (InputState* state = State()) state->SetKey(key, pressed);
}

void Input::SetMousePosition(Vector2 pixels) {
    // Takes effect at once, unlike scroll and mouse movement, which are added to pending totals.
    if (InputState* state = State()) state->mousePosition = pixels;
}

void Input::SetMouseButton(int button, bool pressed) { SetKey(MouseKey(button), pressed); }

void Input::SetScroll(Vector2 delta) {
    // Adds up, so several wheel events before a sample all count: two calls with y 1 leave 2
    // pending.
    if (InputState* state = State()) state->pendingScroll += delta;
}

void Input::SetMouseDelta(Vector2 delta) {
    if (InputState* state = State()) state->pendingMouseDelta += delta;
}

void Input::SetTouches(std::vector<Touch> touches) {
    // Replaces the whole list, so the caller passes every current touch each time; a finger left
    // out is gone.
    if (InputState* state = State()) state->touches = std::move(touches);
}

void Input::ResetAll() {
    InputState* state = State();
    if (!state) return;
    state->Reset();
    // Sources pressing an action are kept apart from the keys, so resetting the InputState alone
    // would leave them holding it. FindService may return null, and then there is nothing to
    // release.
    if (ActionState* actions = Runtime::Current().FindService<ActionState>()) actions->ReleaseAll();
}

}  // namespace engine
