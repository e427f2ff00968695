#pragma once
#include <string>
#include <string_view>

#include "engine/input/InputActions.h"

namespace engine {

// One reader's memory of an input action, so that it hears each press and each release once; a reader away for a
// while (disabled) hears on its return what changed meanwhile.
class ActionWatch {
public:
    explicit ActionWatch(std::string_view action) : action_(action) {}

    enum class Change { None, Pressed, Released };

    // What happened to the action since the last call.
    Change Poll() {
        const bool held = InputActions::Held(action_);
        if (held == held_) return Change::None;
        held_ = held;
        return held ? Change::Pressed : Change::Released;
    }
    // Calls `pressed` or `released` when the action has been pressed or let go since the last call.
    template <class Pressed, class Released>
    void Poll(Pressed&& pressed, Released&& released) {
        const Change change = Poll();
        if (change == Change::Pressed) pressed();
        if (change == Change::Released) released();
    }

private:
    std::string action_;
    bool held_ = false;
};

}  // namespace engine
