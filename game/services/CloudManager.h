#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Placeholder for cloud saves; carries nothing.
class CloudManager : public engine::Behaviour {};

}  // namespace game
