#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Moves its own rectangle along one axis at a time.
class RectControll : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rect;

    void SetX(float x);
    void SetY(float y);

protected:
    void Awake() override { TakeRect(); }

private:
    bool TakeRect();
};

}  // namespace game
