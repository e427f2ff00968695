#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The title cover: the edition holder's title sprite, or no title at all.
class CoverSetting : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Title;
    engine::Ref<engine::Image> Cover;

protected:
    void Start() override;
};

}  // namespace game
