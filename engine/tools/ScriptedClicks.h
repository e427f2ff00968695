#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// Clicks widgets by object path ("Canvas/Menu/Play"), one after another, with the mouse as a player would, for
// demonstrations and screenshots. Each click waits until its widget is active and `interval` seconds of real
// time have passed since the previous click (or the start). It survives scene loads.
class ScriptedClicks : public Behaviour {
public:
    std::vector<std::string> paths;
    float interval = 1.0f;

    // A surviving object that clicks the paths in order.
    static ScriptedClicks* Create(std::vector<std::string> paths, float interval = 1.0f);

    bool finished() const { return next_ >= paths.size() && !pressed_; }

protected:
    void Update() override;

private:
    std::size_t next_ = 0;
    float waited_ = 0.0f;
    bool pressed_ = false;
};

}  // namespace engine
