#include "game/level/hud/NumberBeat.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kBeatsPerSecond = 2.0f;  // the count takes half a second

}  // namespace

void NumberBeat::OnEnable() { BeatNumber = 0.0f; }

void NumberBeat::Start() {
    text_ = GetComponent<engine::Text>();
    // Text that is no number is left as it is rather than counted over with 0.
    if (!text_ || !engine::Format::TryParseFloat(text_->text, number)) {
        engine::Log::Warning("NumberBeat: \"" + (text_ ? text_->text : std::string()) + "\" is no number");
        text_ = nullptr;
        SetEnabled(false);
        return;
    }
    speedBeat = kBeatsPerSecond * number;
}

void NumberBeat::Update() {
    if (!text_) return;
    if (number > BeatNumber) {
        BeatNumber += speedBeat * engine::Time::deltaTime();
        text_->text = engine::Format::ToString(std::nearbyint(BeatNumber));
    } else {
        text_->text = engine::Format::ToString(number);
    }
}

}  // namespace game
