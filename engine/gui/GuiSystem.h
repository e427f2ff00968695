#pragma once
#include <string>
#include <vector>

#include "engine/gui/GuiRecord.h"
#include "engine/math/Vector2.h"

namespace engine {

class Runtime;

// The Runtime's side of Gui: opens a pass on hooks.beforeGui (state reset, queued presses armed, the mouse
// press remembered) and closes it on hooks.gui (the records published).
class GuiSystem {
public:
    explicit GuiSystem(Runtime& runtime);
    ~GuiSystem();
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    void BeginPass();
    void EndPass();

    // Records a call; for buttons and toggles, whether it takes a click now.
    bool Record(GuiRecord record, bool clickable);

    const std::vector<GuiRecord>& records() const { return published_; }
    void QueuePress(std::string text) { queued_.push_back(std::move(text)); }
    bool lastPressesTaken() const { return lastPressesTaken_; }

private:
    bool TakesMouseClick(const GuiRecord& record);
    // Arms the queued presses and notes a mouse press, once a frame.
    void StartFrame();

    Runtime& runtime_;
    int beginHook_ = 0;
    int endHook_ = 0;
    int frame_ = -1;
    std::vector<GuiRecord> current_;
    std::vector<GuiRecord> published_;
    std::vector<std::string> queued_;
    std::vector<std::string> armed_;
    bool lastPressesTaken_ = true;
    bool mousePressed_ = false;
    Vector2 mousePressPosition_;
    bool mouseClickTaken_ = false;
};

}  // namespace engine
