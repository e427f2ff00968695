#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The menu's exit dialog: quit, or close the dialog.
class ExitDialog : public engine::Behaviour {
public:
    void ExitGame();
    void Cancel();
};

}  // namespace game
