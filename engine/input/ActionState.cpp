/*
 * Tracks named actions that bound keys or numbered sources can hold. Bind, Press and Release
 * change only these inputs; Settle combines them in the beforeUpdate hook, and Held returns that
 * stored result, so the answer does not shift when a source presses or releases mid-frame.
 */
#include "engine/input/ActionState.h"

#include <algorithm>
#include <utility>

#include "engine/core/HookOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine {

ActionState::ActionState(Runtime& runtime)
    : runtime_(runtime), hookId_(runtime.hooks.beforeUpdate.Add([this] { Settle(); }, HookOrder::kInputActions)) {}

ActionState::~ActionState() { runtime_.hooks.beforeUpdate.Remove(hookId_); }

ActionState::Action* ActionState::Find(std::string_view name) {
    for (Action& action : actions_)
        if (action.name == name) return &action;
    return nullptr;
}

// The reference is good only until another action is added, since the vector may reallocate.
ActionState::Action& ActionState::FindOrAdd(std::string_view name) {
    if (Action* action = Find(name)) return *action;
    actions_.push_back({std::string(name), {}, {}, false});
    return actions_.back();
}

void ActionState::Bind(std::string_view name, std::vector<KeyCode> keys) { FindOrAdd(name).keys = std::move(keys); }

void ActionState::Press(std::string_view name, int source) {
    std::vector<int>& sources = FindOrAdd(name).sources;
    // A source counts once however often it presses, so one Release undoes it. With sources 1 and
    // 2 pressing, releasing 1 leaves the action held by 2.
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void ActionState::Release(std::string_view name, int source) {
    if (Action* action = Find(name)) std::erase(action->sources, source);
}

bool ActionState::Held(std::string_view name) {
    if (const Action* action = Find(name)) return action->held;
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warning("Input action '" + std::string(name) + "' is neither bound nor pressed");
    }
    return false;
}

// Drops held at once without waiting for Settle. Bindings stay, so a bound key that is still down
// holds the action again at the next Settle.
void ActionState::ReleaseAll() {
    for (Action& action : actions_) {
        action.sources.clear();
        action.held = false;
    }
}

void ActionState::Settle() {
    const InputState& input = runtime_.Service<InputState>();
    const auto down = [&input](KeyCode key) {
        // None and Count are not real keys and must not be looked up.
        return key != KeyCode::None && key != KeyCode::Count && input.key(key).pressed;
    };
    for (Action& action : actions_)
        action.held = !action.sources.empty() || std::any_of(action.keys.begin(), action.keys.end(), down);
}

}  // namespace engine
