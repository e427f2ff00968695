#pragma once
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

// Named digital controls ("Throttle", "Brake") of the current Runtime. Keys bound to an action and anything else
// that presses it (an on-screen button, a test) hold it alike; its state settles once a frame, after the keys
// and the pointer's presses of that frame are in and before any Update, so every reader in the frame sees the
// same state whichever way the press came.
class InputActions {
public:
    // Replaces the action's keys (any one of them held holds it), making the action if it is new.
    static void Bind(std::string_view action, std::vector<KeyCode> keys);
    // `source` holds the action from Press to its Release; sources tell apart several holders of one action.
    static void Press(std::string_view action, int source);
    static void Release(std::string_view action, int source);
    // As settled for this frame.
    static bool Held(std::string_view action);
};

}  // namespace engine
