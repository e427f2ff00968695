#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// Front-end B's level selection: 30 levels as three pages of ten buttons, the locked ones marked; a click on an
// open level stores it and loads the driving scene.
class LevelSelector : public engine::Behaviour {
public:
    static constexpr int kLevelCount = 30;
    static constexpr int kPageSize = 10;
    static constexpr int end_page = 2;
    // The lock mark's place among a level button's children.
    static constexpr int kLockChild = 1;

    std::vector<engine::Ref<engine::Button>> levelButtons;
    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> rightArrow;
    std::shared_ptr<engine::Sprite> lokot;
    std::shared_ptr<engine::Sprite> button;
    engine::Ref<engine::GameObject> loading;
    int counter = 0;

    void LeftClick();
    void RightClick();
    void LevelClick(engine::Button& clicked);
    void showSet(int start);

    // The level a button's text names (its number less one); empty when the text is not a level number.
    static std::optional<int> LevelOf(const std::string& text);

protected:
    void Start() override;

private:
    static engine::Text* TextOf(const engine::Button& levelButton);
    void Draw(engine::Button& levelButton, int level, bool locked) const;
};

}  // namespace game
