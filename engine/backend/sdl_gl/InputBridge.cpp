/*
 * Feeds SDL window events into the engine's Input. Key, mouse and wheel events are passed on as
 * they arrive, while the left button also updates flags that Publish turns into at most one touch
 * per frame. These flags let a press and release that fall between two Publish calls still come
 * out as separate Began and Ended phases. Positions are flipped using the height from
 * SetWindowHeight, so that must be set before pointer events arrive.
 */
#include "engine/backend/sdl_gl/InputBridge.h"

#include <SDL_mouse.h>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"

namespace engine::window {
namespace {

// SDL puts middle (2) before right (3), while the engine has right at 1 and middle at 2, so
// subtracting one would swap them. Unknown buttons give -1, which OnMouseButton checks for.
int MouseIndex(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

const std::unordered_map<SDL_Keycode, KeyCode>& KeyTable() {
    static const std::unordered_map<SDL_Keycode, KeyCode> table = [] {
        std::unordered_map<SDL_Keycode, KeyCode> t = {{SDLK_BACKSPACE, KeyCode::Backspace},
                                                      {SDLK_TAB, KeyCode::Tab},
                                                      {SDLK_RETURN, KeyCode::Return},
                                                      {SDLK_ESCAPE, KeyCode::Escape},
                                                      {SDLK_AC_BACK, KeyCode::Escape},
                                                      {SDLK_SPACE, KeyCode::Space},
                                                      {SDLK_DELETE, KeyCode::Delete},
                                                      {SDLK_UP, KeyCode::UpArrow},
                                                      {SDLK_DOWN, KeyCode::DownArrow},
                                                      {SDLK_RIGHT, KeyCode::RightArrow},
                                                      {SDLK_LEFT, KeyCode::LeftArrow},
                                                      {SDLK_INSERT, KeyCode::Insert},
                                                      {SDLK_HOME, KeyCode::Home},
                                                      {SDLK_END, KeyCode::End},
                                                      {SDLK_PAGEUP, KeyCode::PageUp},
                                                      {SDLK_PAGEDOWN, KeyCode::PageDown},
                                                      {SDLK_LSHIFT, KeyCode::LeftShift},
                                                      {SDLK_RSHIFT, KeyCode::RightShift},
                                                      {SDLK_LCTRL, KeyCode::LeftControl},
                                                      {SDLK_RCTRL, KeyCode::RightControl},
                                                      {SDLK_LALT, KeyCode::LeftAlt},
                                                      {SDLK_RALT, KeyCode::RightAlt},
                                                      {SDLK_COMMA, KeyCode::Comma},
                                                      {SDLK_PERIOD, KeyCode::Period},
                                                      {SDLK_MINUS, KeyCode::Minus},
                                                      {SDLK_EQUALS, KeyCode::Equals},
                                                      {SDLK_SLASH, KeyCode::Slash},
                                                      {SDLK_BACKSLASH, KeyCode::Backslash},
                                                      {SDLK_SEMICOLON, KeyCode::Semicolon},
                                                      {SDLK_QUOTE, KeyCode::Quote},
                                                      {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
                                                      {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
                                                      {SDLK_BACKQUOTE, KeyCode::BackQuote},
                                                      {SDLK_KP_PLUS, KeyCode::KeypadPlus},
                                                      {SDLK_KP_MINUS, KeyCode::KeypadMinus},
                                                      {SDLK_KP_ENTER, KeyCode::KeypadEnter},
                                                      {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
                                                      {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
                                                      {SDLK_KP_0, KeyCode::Keypad0}};
        constexpr SDL_Keycode kKeypad[] = {SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4, SDLK_KP_5,
                                           SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
        // These loops rely on KeyCode declaring each run of keys consecutively: i = 2 maps
        // SDLK_KP_3 to Keypad1 + 2.
        for (int i = 0; i < 9; ++i) t[kKeypad[i]] = static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + i);
        // SDL's digit and letter codes are their ASCII values, so SDLK_0 + 7 is the 7 key.
        for (int i = 0; i < 10; ++i) t[SDLK_0 + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
        for (int i = 0; i < 26; ++i) t[SDLK_a + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
        for (int i = 0; i < 12; ++i) t[SDLK_F1 + i] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
        return t;
    }();
    return table;
}

}  // namespace

KeyCode InputBridge::KeyFor(SDL_Keycode key) {
    const auto& table = KeyTable();
    const auto it = table.find(key);
    return it == table.end() ? KeyCode::None : it->second;
}

void InputBridge::OnKey(SDL_Keycode key, bool pressed) {
    const KeyCode code = KeyFor(key);
    if (code != KeyCode::None) Input::SetKey(code, pressed);
}

void InputBridge::OnMouseButton(int sdlButton, bool pressed, int x, int y) {
    // The position goes first so that a click is reported where it happened, even without a move
    // event before it.
    pointer_ = ToEngine(x, y);
    Input::SetMousePosition(pointer_);
    const int index = MouseIndex(sdlButton);
    if (index < 0) return;
    Input::SetMouseButton(index, pressed);
    if (index != 0) return;
    // Comparing with touchDown_ means a repeated press or release sets no flag; only a change of
    // state does.
    if (pressed && !touchDown_) touchBegan_ = true;
    if (!pressed && touchDown_) touchEnded_ = true;
    touchDown_ = pressed;
}

void InputBridge::OnMouseMove(int x, int y, int dx, int dy) {
    pointer_ = ToEngine(x, y);
    Input::SetMousePosition(pointer_);
    // A movement has no origin to flip around, so only its sign changes: 5 pixels down becomes -5.
    Input::SetMouseDelta({static_cast<float>(dx), static_cast<float>(-dy)});
}

void InputBridge::OnWheel(float dx, float dy) { Input::SetScroll({dx, dy}); }

void InputBridge::ReleaseAll() {
    for (int key = static_cast<int>(KeyCode::None) + 1; key < static_cast<int>(KeyCode::Count); ++key)
        Input::SetKey(static_cast<KeyCode>(key), false);
    // Five buttons match the indices 0 to 4 that MouseIndex can give.
    for (int button = 0; button < 5; ++button) Input::SetMouseButton(button, false);
    // A held touch is ended through the flag, and a press not yet published keeps touchBegan_, so
    // it still gets its Began and then its Ended.
    if (touchDown_) touchEnded_ = true;
    touchDown_ = false;
}

// Moves the touch on by one phase per call. A quick tap gives Began in the first call, Ended in
// the second and no touch in the third. A release and new press between two calls gives Ended,
// then Began, because touchBegan_ stays set until the old touch is over.
void InputBridge::Publish() {
    std::vector<Touch> touches;
    Touch touch;
    touch.position = pointer_;
    if (touchActive_) {
        touch.deltaPosition = pointer_ - touchLastPublished_;
        // touchDown_ alone would miss a release followed by a new press in the same frame, and
        // touchEnded_ alone would miss a tap whose flag was cleared with its Began.
        const bool ending = touchEnded_ || !touchDown_;
        if (ending)
            touch.phase = TouchPhase::Ended;
        else
            touch.phase = touch.deltaPosition == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
        touchActive_ = !ending;
        touchEnded_ = false;
        touches.push_back(touch);
    } else if (touchBegan_) {
        // A press released before this frame still ends, in the next one.
        touch.phase = TouchPhase::Began;
        touchActive_ = true;
        touchBegan_ = false;
        touchEnded_ = false;
        touches.push_back(touch);
    }
    // Stored after every phase, Began included, so the next delta covers one frame of movement.
    touchLastPublished_ = pointer_;
    Input::SetTouches(std::move(touches));
}

// In a window 720 high, y 20 from the top becomes 700 from the bottom.
Vector2 InputBridge::ToEngine(int x, int y) const { return {static_cast<float>(x), static_cast<float>(height_ - y)}; }

}  // namespace engine::window
