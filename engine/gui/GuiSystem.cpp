/*
 * Gathers the frame's control calls in a working list and publishes it when the pass ends, so
 * readers see the last completed pass and not one half built. Queued presses are armed when the
 * frame starts, and each is used up by the first enabled clickable record with the same text. The
 * mouse click also goes to a single control.
 */
#include "engine/gui/GuiSystem.h"

#include <algorithm>

#include "engine/core/HookOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
Vector2 MouseInGuiSpace() {
    const Vector3 mouse = Input::mousePosition();
    // Input measures y up from the bottom: on a screen 600 high, a mouse at y 100 becomes 500
    // here.
    return Vector2(mouse.x, static_cast<float>(Screen::height()) - mouse.y);
}

void ResetGuiState() {
    Gui::skin.reset();
    Gui::color = Color::white;
    Gui::contentColor = Color::white;
    Gui::backgroundColor = Color::white;
    Gui::depth = 0;
    Gui::matrix = Matrix4x4::identity;
    Gui::enabled = true;
}
}  // namespace

GuiSystem::GuiSystem(Runtime& runtime) : runtime_(runtime) {
    beginHook_ = runtime_.hooks.beforeGui.Add([this] { BeginPass(); }, HookOrder::kGuiPassBegin);
    endHook_ = runtime_.hooks.gui.Add([this] { EndPass(); }, HookOrder::kGuiPassEnd);
}

GuiSystem::~GuiSystem() {
    runtime_.hooks.beforeGui.Remove(beginHook_);
    runtime_.hooks.gui.Remove(endHook_);
}

void GuiSystem::BeginPass() {
    ResetGuiState();
    StartFrame();
}

void GuiSystem::StartFrame() {
    frame_ = Time::frameCount();
    current_.clear();
    // A press queued while the pass runs goes to queued_ and so waits for the next one.
    armed_ = std::move(queued_);
    queued_.clear();
    mouseClickTaken_ = false;
    if (Input::GetMouseButtonDown(0)) {
        mousePressed_ = true;
        mousePressPosition_ = MouseInGuiSpace();
    }
}

void GuiSystem::EndPass() {
    published_ = std::move(current_);
    current_.clear();
    // Also true when no press was armed; must be read before armed_ is cleared.
    lastPressesTaken_ = armed_.empty();
    for (const std::string& text : armed_) Log::Warning("Gui: no button \"" + text + "\" took the press");
    armed_.clear();
    // Cleared only here because controls in the release frame still need the remembered press,
    // although the button already reads as up.
    if (!Input::GetMouseButton(0)) mousePressed_ = false;
}

bool GuiSystem::TakesMouseClick(const GuiRecord& record) {
    if (mouseClickTaken_ || !mousePressed_ || !Input::GetMouseButtonUp(0)) return false;
    const Rect area = record.rect;
    // Both ends must lie inside, so pressing on a control and releasing elsewhere clicks nothing.
    if (!area.Contains(MouseInGuiSpace()) || !area.Contains(mousePressPosition_)) return false;
    mouseClickTaken_ = true;
    return true;
}

bool GuiSystem::Record(GuiRecord record, bool clickable) {
    // Made during this frame's pass (by its first call): the pass has not been opened.
    if (frame_ != Time::frameCount()) StartFrame();
    bool pressed = false;
    if (clickable && record.enabled) {
        const auto armed = std::find(armed_.begin(), armed_.end(), record.text);
        if (armed != armed_.end()) {
            // Removes one entry only, so the same text queued twice can press two controls. The
            // mouse click stays available to others.
            armed_.erase(armed);
            pressed = true;
        } else {
            pressed = TakesMouseClick(record);
        }
    }
    record.pressed = pressed;
    current_.push_back(std::move(record));
    return pressed;
}

}  // namespace engine
