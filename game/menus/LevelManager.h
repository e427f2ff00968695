#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/MenuManager.h"

namespace game {

// Front-end A's level selection: builds the shared list of level records from the tiles, shows locks and stars,
// preselects and scrolls to the furthest open level, and copies the chosen level into Globals.
class LevelManager : public engine::Behaviour {
public:
    // The strip is laid out so that these put the preselected tile in view.
    static constexpr float kScrollStart = 387.0f;
    static constexpr float kTileSpacing = 305.0f;
    static constexpr int kLastScrolledTile = 18;
    static constexpr int kFirstScrolledTile = 2;
    static constexpr engine::Color kStarGold{1.0f, 0.84f, 0.0f, 1.0f};

    engine::Ref<engine::GameObject> statsMain;
    engine::Ref<engine::Text> statsMainStars3Text;
    engine::Ref<engine::Text> statsMainStars2Text;
    engine::Ref<engine::Text> statsMainStars1Text;
    engine::Ref<engine::Text> statsMainYourBestText;
    engine::Ref<engine::RectTransform> levelScrollContent;
    std::vector<engine::Ref<engine::GameObject>> levelList;
    std::vector<engine::Ref<engine::Toggle>> levelToggles;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<MenuManager> menuManager;
    int trackToBuy = 0;

    // A selection made before the level selection has started is carried out when it starts.
    void SelectTrack(int index);
    void UpdateLevelStats(int index);
    void InitTrackLocks();
    void BuyTrackYesPressed() {}

protected:
    void Start() override;

private:
    int tileCount() const;
    engine::Toggle* ToggleAt(int index) const;
    void PlaceStats(int index);
    void ShowTileState(int index, int stars);
    void SetNextClickable(bool clickable);

    bool started = false;
    std::optional<int> earlySelection;
};

}  // namespace game
