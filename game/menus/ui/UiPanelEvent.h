#pragma once
#include "engine/events/UiEvent.h"

namespace game {

class UiPanel;

// Raised with the panel that opened or closed.
using UiPanelEvent = engine::UiEvent<UiPanel*>;

}  // namespace game
