#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class Runtime;

// The Runtime's input actions behind InputActions: what holds each one, and the state settled once a frame.
class ActionState {
public:
    explicit ActionState(Runtime& runtime);
    ~ActionState();
    ActionState(const ActionState&) = delete;
    ActionState& operator=(const ActionState&) = delete;

    void Bind(std::string_view name, std::vector<KeyCode> keys);
    void Press(std::string_view name, int source);
    void Release(std::string_view name, int source);
    // False (and a warning once per name) for an action that nothing binds or presses.
    bool Held(std::string_view name);
    void ReleaseAll();

private:
    struct Action {
        std::string name;
        std::vector<KeyCode> keys;
        std::vector<int> sources;  // the presses not yet released
        bool held = false;         // as settled for this frame
    };

    Action* Find(std::string_view name);
    Action& FindOrAdd(std::string_view name);
    // Held when a bound key is down in this frame's sample or a source presses it.
    void Settle();

    Runtime& runtime_;
    int hookId_;
    std::vector<Action> actions_;
    std::vector<std::string> warned_;
};

}  // namespace engine
