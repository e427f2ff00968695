#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Keeps its canvas at least the reference size both ways: a screen narrower than the reference shape scales
// with its width, a wider one with its height. So a layout made for 16:9 keeps its widgets apart on 4:3 and
// 3:2, and wide phones get more room at the sides. Follows the window as it is resized.
class CanvasFit : public engine::Behaviour {
protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace game
