#pragma once

#include <climits>

namespace engine {

// Where each engine service runs inside a RuntimeHooks list that it shares with others; lower runs first, and a
// hook added without an order (0) runs after all of these. Every engine registration takes its order from here,
// so a frame's order does not depend on which service happened to be used first. The order is the one the game
// has always run in: changing it changes what a frame computes.
struct HookOrder {
    // hooks.fixedStep
    static constexpr int kPhysicsStep = -100;

    // hooks.beforeUpdate: input first, so that what follows reads this frame's keys and pointer.
    static constexpr int kInputSample = -1000;
    static constexpr int kPlatformCallbacks = -200;  // the outside services' callbacks, on the main thread
    static constexpr int kPointerDispatch = -100;
    // The input actions settle once the keys and the on-screen buttons' presses of the frame are in; their
    // readers then hand them on before any Update.
    static constexpr int kInputActions = -50;
    static constexpr int kActionReaders = -40;

    // hooks.afterLateUpdate
    static constexpr int kVisibility = -400;
    static constexpr int kAnimation = -300;
    static constexpr int kAudio = -200;
    static constexpr int kTweens = -100;

    // hooks.beforeGui and hooks.gui: the immediate-mode GUI's pass around OnGUI.
    static constexpr int kGuiPassBegin = -100;
    static constexpr int kGuiPassEnd = -100;

    // The frame-time report brackets whole lists (fixed step, GUI) to time what runs between.
    static constexpr int kTimingStart = INT_MIN;
    static constexpr int kTimingEnd = INT_MAX;
};

}  // namespace engine
