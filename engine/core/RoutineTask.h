#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// The scheduler's record of one started routine chain (engine-internal).
struct RoutineTask {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost routine, resumed when its wait is over
    WaitKind kind = WaitKind::NextFrame;
    double until = 0.0;
    std::function<bool()> predicate;
    int frame = 0;           // frame in which the wait began
    std::uint64_t tick = 0;  // scheduler pass in which the wait began
    bool running = false;
    bool done = false;      // ran to its end
    bool stopped = false;   // stopped while running; torn down once it suspends
    bool finished = false;  // torn down, waiting to be reaped
};

}  // namespace engine
