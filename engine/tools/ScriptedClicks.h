#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// Clicks widgets by object path ("Canvas/Menu/Play"), one after another, with the mouse as a player would, for
// demonstrations and screenshots. Each click waits until its widget is active and `interval` seconds of real
// time have passed since the previous click (or the start). It survives scene loads. A widget that has not shown
// `patience` seconds after its click was due fails the clicks: an error, and the game is asked to quit.
class ScriptedClicks : public Behaviour {
public:
    std::vector<std::string> paths;
    float interval = 1.0f;
    // Long enough for a scene on the way (a boot scene, a loading scene) to hand over to the widget's.
    float patience = 10.0f;

    // A surviving object that clicks the paths in order.
    static ScriptedClicks* Create(std::vector<std::string> paths, float interval = 1.0f);

    bool finished() const { return next_ >= paths.size() && !pressed_; }
    bool failed() const { return failed_; }
    // For the end of a run with clicks left: a due click whose path names no object at all, active or not,
    // fails (an error, false); one that merely did not come is a warning. True when nothing failed.
    bool End();

protected:
    void Update() override;

private:
    void Fail();

    std::size_t next_ = 0;
    float waited_ = 0.0f;
    bool pressed_ = false;
    bool failed_ = false;
};

}  // namespace engine
