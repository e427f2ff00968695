/*
 * Glides the knob towards one of two positions each time the toggle reports a change. The listener
 * added in Awake starts a coroutine that moves the knob one step per frame.
 */
#include "game/menus/widgets/ToggleSlider.h"

#include "engine/core/Time.h"

namespace game {

namespace {

constexpr float kSnapDistance = 0.1f;
constexpr float kGlideRate = 15.0f;

}  // namespace

void ToggleSlider::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (toggle) toggle->onValueChanged.AddListener(this, [this](bool isOn) { OnValueChanged(isOn); });
}

void ToggleSlider::OnValueChanged(bool isOn) {
    // Two glides with different targets would pull the knob both ways, so the old one ends first.
    StopRoutine(move);
    if (!graphic || !gameObject()->activeInHierarchy()) return;
    move = StartRoutine(MoveKnob(isOn ? enabledPosition : disabledPosition));
}

engine::Routine ToggleSlider::MoveKnob(engine::Vector2 target) {
    while (graphic) {
        const engine::Vector2 position = graphic->anchoredPosition();
        // Each step covers a share of the remaining distance, so the knob would only creep closer;
        // the snap ends the glide exactly on the target.
        if (engine::Vector2::Distance(position, target) < kSnapDistance) {
            graphic->SetAnchoredPosition(target);
            co_return;
        }
        graphic->SetAnchoredPosition(engine::Vector2::Lerp(position, target, engine::Time::deltaTime() * kGlideRate));
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace game
