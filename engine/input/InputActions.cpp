/*
 * Forwards each static call to the ActionState service of the current Runtime. State() looks the
 * service up again on every call, so no pointer is kept here. With no current Runtime, Bind, Press
 * and Release do nothing and Held answers false.
 */
#include "engine/input/InputActions.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/input/ActionState.h"

namespace engine {
namespace {

ActionState* State() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<ActionState>() : nullptr;
}

}  // namespace

void InputActions::Bind(std::string_view action, std::vector<KeyCode> keys) {
    if (ActionState* state = State()) state->Bind(action, std::move(keys));
}

void InputActions::Press(std::string_view action, int source) {
    if (ActionState* state = State()) state->Press(action, source);
}

void InputActions::Release(std::string_view action, int source) {
    if (ActionState* state = State()) state->Release(action, source);
}

bool InputActions::Held(std::string_view action) {
    ActionState* state = State();
    return state && state->Held(action);
}

}  // namespace engine
