/*
 * Numbers the keys and mouse buttons consecutively from 0, so that InputState can use a code
 * directly as an array index.
 */
#pragma once

namespace engine {

enum class KeyCode {
    // Stands for an unassigned key in an axis; SetKey ignores it.
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Comma, Period, Minus, Equals, Slash, Backslash, Semicolon, Quote, LeftBracket, RightBracket, BackQuote,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, KeypadEnter, KeypadMultiply, KeypadDivide,
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
    // Equals the number of codes before it and sizes InputState's key array, so new codes must go
    // above it.
    Count
};

}  // namespace engine
