#pragma once
#include "engine/events/UiEvent.h"

namespace game {

// Raised with the index of the selected toggle.
using ToggleEvent = engine::UiEvent<int>;

}  // namespace game
