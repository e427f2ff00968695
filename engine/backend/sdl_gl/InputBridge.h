#pragma once
#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine::window {

// Turns window events into the engine's injected input: keys (Escape is the back key), mouse buttons, position,
// movement and wheel, and the left button as a single touch. Coordinates come in window pixels (y down) and
// leave as the engine's (y up from the bottom-left).
class InputBridge {
public:
    static KeyCode KeyFor(SDL_Keycode key);

    void SetWindowHeight(int height) { height_ = height; }
    void OnKey(SDL_Keycode key, bool pressed);
    // SDL's button numbers: 1 left, 2 middle, 3 right.
    void OnMouseButton(int sdlButton, bool pressed, int x, int y);
    void OnMouseMove(int x, int y, int dx, int dy);
    void OnWheel(float dx, float dy);
    // Focus lost: nothing stays held.
    void ReleaseAll();
    // Once a frame, before the engine samples: the touch of this frame.
    void Publish();

private:
    Vector2 ToEngine(int x, int y) const;

    int height_ = 0;
    Vector2 pointer_;
    bool touchDown_ = false;
    bool touchBegan_ = false;
    bool touchEnded_ = false;
    bool touchActive_ = false;
    Vector2 touchLastPublished_;
};

}  // namespace engine::window
