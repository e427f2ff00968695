#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Lets the keyboard hold an on-screen button: its object gets a pointer press when the first of `keys` goes
// down and the release when the last is let go, as from a finger, so a touch layout also plays from a keyboard.
class KeyHold : public Behaviour {
public:
    // Stands for the keyboard in the press it sends.
    static constexpr int kKeyPointerId = -100;

    std::vector<KeyCode> keys;

    bool held() const { return held_; }

protected:
    void Update() override;
    // Nothing on a disabled object takes the release; a key still held presses the button anew once it is back.
    void OnDisable() override { held_ = false; }

private:
    void Send(bool down);

    bool held_ = false;
};

}  // namespace engine
