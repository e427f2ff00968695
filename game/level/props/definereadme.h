#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A marker component without behaviour.
class definereadme : public engine::Behaviour {};

}  // namespace game
