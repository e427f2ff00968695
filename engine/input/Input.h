#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One virtual axis. Keys drive it with the keyboard smoothing; mouse axes read the frame's movement.
struct InputAxis {
    enum class Source { Keys, MouseX, MouseY, MouseScroll };

    std::string name;
    Source source = Source::Keys;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
    float gravity = 3.0f;      // units per second back toward 0 with no key held
    float sensitivity = 3.0f;  // units per second toward the held direction (mouse axes: scale)
    bool snap = true;          // jump through 0 on reversal
    bool invert = false;
};

// The current Runtime's input, sampled once a frame before Update. Everything can be injected: tests and
// backends call the Set* functions; down/up edges are derived per frame, and a press and release between
// two frames still shows both edges.
class Input {
public:
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // Holds the axis (both smoothed and raw) at `value` until ClearAxis, as a stick would.
    static void SetAxis(std::string_view name, float value);
    static void ClearAxis(std::string_view name);
    // Replaces or adds an axis definition.
    static void DefineAxis(InputAxis axis);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons are axes read as pressed/not ("Jump", "Fire1", "Submit", "Cancel", ...).
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // Index out of range gives a default Touch (and a warning).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static void SetKey(KeyCode key, bool pressed);
    static void SetMousePosition(Vector2 pixels);
    static void SetMouseButton(int button, bool pressed);
    // Accumulates until the next sample.
    static void SetScroll(Vector2 delta);
    static void SetMouseDelta(Vector2 delta);
    static void SetTouches(std::vector<Touch> touches);
    // Releases every key and button, clears touches, axes and overrides.
    static void ResetAll();
};

}  // namespace engine
