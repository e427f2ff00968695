#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// One button of a pop-up message: the template it is copied from (the OK template when none), what a click does
// and its label (the template's own when empty).
struct pButt {
    engine::Ref<engine::Button> etalon;
    std::function<void()> action;
    std::string text;

    pButt() = default;
    explicit pButt(engine::Button* _etalon) : etalon(_etalon) {}
    pButt(engine::Button* _etalon, std::function<void()> _action) : etalon(_etalon), action(std::move(_action)) {}
    pButt(engine::Button* _etalon, std::function<void()> _action, std::string _text)
        : etalon(_etalon), action(std::move(_action)), text(std::move(_text)) {}
};

}  // namespace game
