#pragma once
#include "engine/core/Template.h"

namespace game {

// A template with a count, as scenes may list them.
struct ObjectCountPair {
    engine::Template ObjectPrefab;
    int ObjectCount = 0;
};

}  // namespace game
