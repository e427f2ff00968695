#pragma once
#include "engine/core/Event.h"

namespace game {

// Service notifications without arguments; subscribers leave by target object and method.
using AdmobVideoFailHandler = engine::Event<>;
using AdmobVideoCompleteHandler = engine::Event<>;
using AdmobVideoClosedHandler = engine::Event<>;
using VideoFailedHandler = engine::Event<>;
using VideoCompleteHandler = engine::Event<>;
using VideoClosedHandler = engine::Event<>;

}  // namespace game
