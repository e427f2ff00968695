/*
 * Counts pages in counter and levels from 0, while a button shows the level plus one. The arrows
 * move counter first and then pass counter * kPageSize to showSet, which hides all buttons and
 * draws those of that page. Draw writes the number into the button's text, and LevelClick reads it
 * back from there to learn which level was clicked, so that text must remain a plain number.
 */
#include "game/menus/LevelSelector.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveController.h"
#include "game/persistence/VersionController.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void LevelSelector::Start() {
    SetActive(leftArrow, false);
    counter = 0;
    showSet(0);
}

engine::Text* LevelSelector::TextOf(const engine::Button& levelButton) {
    return levelButton.gameObject()->GetComponentInChildren<engine::Text>(true);
}

void LevelSelector::showSet(int start) {
    for (const engine::Ref<engine::Button>& b : levelButtons)
        if (b) b->gameObject()->SetActive(false);
    int count = static_cast<int>(levelButtons.size());
    // On page 2, start is 20 and min(30 - 20, 10) gives ten buttons, levels 20 to 29. Callers must
    // set counter beforehand.
    if (start >= counter * kPageSize) count = std::min(kLevelCount - counter * kPageSize, kPageSize);
    count = std::min(count, static_cast<int>(levelButtons.size()));
    const int unlocked = SaveController::GetLevels();
    for (int i = 0; i < count; ++i) {
        engine::Button* levelButton = levelButtons[static_cast<std::size_t>(i)].get();
        if (!levelButton) continue;
        const int level = start + i;
        levelButton->gameObject()->SetActive(true);
        // SaveController::GetLevels serves as the highest open index: 4 leaves levels 0 to 4 open.
        Draw(*levelButton, level, level > unlocked);
    }
}

void LevelSelector::Draw(engine::Button& levelButton, int level, bool locked) const {
    engine::Text* text = TextOf(levelButton);
    engine::Transform* root = levelButton.transform();
    engine::GameObject* lock = root->childCount() > kLockChild ? root->GetChild(kLockChild)->gameObject() : nullptr;
    if (auto* image = levelButton.gameObject()->GetComponent<engine::Image>()) {
        image->sprite = locked ? lokot : button;
        if (!locked) {
            image->type = engine::Image::Type::Sliced;
            image->fillCenter = true;
        }
    }
    if (text) text->SetEnabled(!locked);
    if (lock) lock->SetActive(locked);
    // Written on a locked button too, although its text is disabled.
    if (text) text->text = std::to_string(level + 1);
}

void LevelSelector::LeftClick() {
    SetActive(rightArrow, true);
    const int before = counter;
    counter = std::max(counter - 1, 0);
    // From page 1 or 0 the step ends on page 0, where nothing lies to the left.
    if (before == 0 || before == 1) SetActive(leftArrow, false);
    showSet(counter * kPageSize);
}

void LevelSelector::RightClick() {
    SetActive(leftArrow, true);
    const int before = counter;
    counter = std::min(counter + 1, end_page);
    // From either of these pages the step ends on page 2, the last.
    if (before == 1 || before == end_page) SetActive(rightArrow, false);
    showSet(counter * kPageSize);
}

std::optional<int> LevelSelector::LevelOf(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number from 1 up: "12" gives 11, while "12a", "0" and an empty text
    // give nothing.
    if (error != std::errc() || at != end || number < 1) return std::nullopt;
    return number - 1;
}

void LevelSelector::LevelClick(engine::Button& clicked) {
    engine::Text* text = TextOf(clicked);
    const std::optional<int> level = text ? LevelOf(text->text) : std::nullopt;
    // A button that names no level selects nothing rather than level -1.
    if (!level) {
        engine::Log::Warning("LevelSelector: a level button without a level number");
        return;
    }
    // A click on a locked level ends here, before anything is saved.
    if (*level > SaveController::GetLevels()) return;
    SetActive(loading, true);
    SaveController::SaveSelectedLevel(*level);
    VersionController::LoadVersionScene();
}

}  // namespace game
