#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UiToggleGroup;

// A button of a UiToggleGroup radio group: a click selects it; the group colours it.
class UiToggle : public engine::Behaviour {
public:
    engine::Ref<UiToggleGroup> toggleGroup;
    engine::Ref<engine::Image> Graphic;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> Pointer;
    // True: this toggle is the selected one.
    bool isEnabled = false;
    bool autoAssign = true;

    void Select();
    void SetParams(bool _enable, const engine::Color& _color);

protected:
    void Awake() override;
};

}  // namespace game
