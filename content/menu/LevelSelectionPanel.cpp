/*
 * Builds the level selection screen and the LevelManager that runs it. BuildLevelSelectionPanel
 * makes the panel, puts the manager on it, then lets BuildStrip add one tile per entry of the
 * level table and a single stats block shared by the tiles. Turning a tile on calls SelectTrack
 * with its index, while Play and Back go to the MenuManager. The panel and the manager are stored
 * in MenuPieces, where ConnectGarage and the track purchase dialog pick them up, so this has to
 * run before both.
 */
#include "content/menu/LevelSelectionPanel.h"

#include <string>
#include <vector>

#include "content/levels/LevelTable.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menus/LevelManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ToggleEventTrigger.h"
#include "game/menus/ui/UiPanel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using namespace widgets;

// Centres are 253 units in for the first tile, so its left edge is at 253 - 140 = 113.
constexpr Vector2 kTile{280.0f, 380.0f};
// The first tile's middle sits this far into the strip, so the level manager's scroll constants centre the
// preselected tile on a 1280-unit-wide screen.
constexpr float kFirstTileCentre = 253.0f;
// A fixed width, not worked out from the table. The last tile ends at TileCentre(count - 1) + 140,
// so more levels or a larger kTileSpacing may need a wider strip, or the final tiles cannot be
// scrolled fully into view.
constexpr float kStripWidth = 6700.0f;
constexpr float kStripBottom = 120.0f;
// The stars are squares turned by 45 degrees, so each is about 34 * 1.414 = 48 units across. A gap
// of 60 between centres leaves some 12 units between their corners.
constexpr Vector2 kStar{34.0f, 34.0f};
constexpr float kStarGap = 60.0f;

// Takes a zero-based index and uses the manager's own spacing, so the tiles and its scrolling stay
// in step.
float TileCentre(int index) { return kFirstTileCentre + game::LevelManager::kTileSpacing * static_cast<float>(index); }

// Builds the tile from back to front: highlight, card, texts, stars, then the lock cover over them
// all. The toggle is left without a group or listener, which BuildStrip adds. The index is
// zero-based and shown plus one, so index 0 reads LEVEL 1.
GameObject* BuildTile(GameObject& content, int index, const LevelDefinition& level) {
    GameObject* tile = Rect(content, "Level" + std::to_string(index + 1), {kLeft, {}, kTile});
    // Pivoted on its middle: the stats block is put at the tile's origin.
    auto* rect = static_cast<engine::RectTransform*>(tile->transform());
    rect->SetPivot(kCenter);
    // Set after the pivot, so the position means the tile's middle and not its left edge.
    rect->SetAnchoredPosition({TileCentre(index), 0.0f});
    // An invisible image on the tile itself takes the touches for the toggle; the pictures above
    // it are kept out of raycasts.
    engine::Image* touch = tile->AddComponent<engine::Image>();
    touch->color = engine::Color::clear;
    engine::Image* highlight =
        Picture(*tile, "Highlight", {kCenter, {}, kTile}, style::kCardEdge, engine::SpriteShape::RoundedRectangle);
    highlight->raycastTarget = false;
    // The card is 12 units smaller than the highlight behind it both ways, so a 6-unit rim shows
    // all round while the tile is chosen.
    Picture(*tile, "Card", {kCenter, {}, {kTile.x - 12.0f, kTile.y - 12.0f}}, style::kCard,
            engine::SpriteShape::RoundedRectangle)
        ->raycastTarget = false;
    Label(*tile, "Label", "LEVEL " + std::to_string(index + 1), {kTop, {0.0f, -20.0f}, {260.0f, 44.0f}},
          style::kBodySize + 2)
        ->fontStyle = engine::FontStyle::Bold;
    // The spawn point is stored from zero and shown from one, so 0 reads "start 1"; the track
    // number is shown as stored.
    Label(*tile, "Track",
          "Track " + std::to_string(level.trackNo) + " \xC2\xB7 start " + std::to_string(level.spawnPoint + 1),
          {kTop, {0.0f, -62.0f}, {260.0f, 30.0f}}, style::kSmallSize - 2, engine::TextAnchor::MiddleCenter,
          style::kDimText);
    GameObject* block = Rect(*tile, "Block", {kTop, {0.0f, -100.0f}, {240.0f, 60.0f}});
    GameObject* stars = Rect(*block, "Stars", {kCenter, {}, {240.0f, 60.0f}});
    // Offsets run -60, 0 and 60, which keeps the middle star on the tile's centre line. All three
    // start in the off colour.
    for (int star = 0; star < 3; ++star) {
        engine::Image* image =
            Picture(*stars, "star" + std::to_string(star + 1),
                    {kCenter, {kStarGap * static_cast<float>(star - 1), 0.0f}, kStar}, style::kStarOff);
        image->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
        image->raycastTarget = false;
    }
    Label(*tile, "Number", std::to_string(index + 1), {kBottom, {0.0f, 40.0f}, {260.0f, 130.0f}}, 96,
          engine::TextAnchor::MiddleCenter, style::kNeutral)
        ->fontStyle = engine::FontStyle::Bold;
    engine::Image* locked = Picture(*tile, "Locked", {kCenter, {}, {kTile.x - 12.0f, kTile.y - 12.0f}}, style::kLock,
                                    engine::SpriteShape::RoundedRectangle);
    locked->raycastTarget = false;
    Label(*locked->gameObject(), "Text", "LOCKED", {kCenter, {0.0f, 16.0f}, {240.0f, 40.0f}}, style::kBodySize,
          engine::TextAnchor::MiddleCenter, style::kDimText)
        ->fontStyle = engine::FontStyle::Bold;

    auto* toggle = tile->AddComponent<engine::Toggle>();
    toggle->targetGraphic = touch;
    toggle->graphic = highlight;
    return tile;
}

// Makes the fixed caption and returns the value text, which stays empty until the level manager's
// data is written to it.
engine::Text* StatsRow(GameObject& stats, const char* name, const char* caption, float y, engine::Color valueColor) {
    Label(stats, std::string(name) + "Label", caption, {kTopLeft, {16.0f, y}, {130.0f, 34.0f}}, style::kSmallSize,
          engine::TextAnchor::MiddleLeft, style::kDimText);
    return Label(stats, name, "", {kTopRight, {-16.0f, y}, {110.0f, 34.0f}}, style::kSmallSize + 2,
                 engine::TextAnchor::MiddleRight, valueColor);
}

// There is one block for the whole strip, not one per tile. It is a child of the scrolled content,
// so it moves with the tiles. The star rows are 36 units apart and the last row 42, which sets the
// player's best slightly apart.
void BuildStats(GameObject& content, game::LevelManager& levels) {
    engine::Image* box =
        Picture(content, "Stats", {kTop, {}, {250.0f, 168.0f}}, style::kBox, engine::SpriteShape::RoundedRectangle);
    box->raycastTarget = false;
    GameObject& stats = *box->gameObject();
    levels.statsMain = box->gameObject();
    levels.statsMainStars3Text = StatsRow(stats, "Stars3", "3 stars", -10.0f, style::kGold);
    levels.statsMainStars2Text = StatsRow(stats, "Stars2", "2 stars", -46.0f, style::kGold);
    levels.statsMainStars1Text = StatsRow(stats, "Stars1", "1 star", -82.0f, style::kGold);
    levels.statsMainYourBestText = StatsRow(stats, "Best", "Your best", -124.0f, style::kText);
}

void BuildStrip(GameObject& window, game::LevelManager& levels) {
    GameObject* view =
        Band(window, "Scroll", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, kStripBottom}, {0.0f, -style::kTopBarHeight - 10.0f});
    // The clear image gives the view a surface of its own, so a drag can also start in the space
    // between tiles.
    view->AddComponent<engine::Image>()->color = engine::Color::clear;
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = Rect(*view, "Content", {kLeft, {}, {kStripWidth, kTile.y + 20.0f}});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = static_cast<engine::RectTransform*>(content->transform());
    scroll->vertical = false;
    // Clamped stops the strip at its ends, so a swipe cannot pull it past the first or last tile.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    levels.levelScrollContent = static_cast<engine::RectTransform*>(content->transform());

    auto* group = content->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    const std::vector<LevelDefinition>& table = Levels();
    const std::vector<game::LevelRecord> records = LevelRecords();
    // The table decides how many tiles there are, and records is read with the same index
    // unchecked, so LevelRecords must return at least one record per level, in table order.
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        GameObject* tile = BuildTile(*content, i, table[static_cast<std::size_t>(i)]);
        auto* toggle = tile->GetComponent<engine::Toggle>();
        toggle->SetGroup(group);
        KeepChosen(*toggle);
        auto* trigger = tile->AddComponent<game::ToggleEventTrigger>();
        // Assigning through the LevelRecord base copies the level's data into the trigger and
        // leaves the rest of the component, such as its event, untouched.
        static_cast<game::LevelRecord&>(*trigger) = records[static_cast<std::size_t>(i)];
        trigger->onTrueValue.AddListener([ref = Ref<game::LevelManager>(&levels), i] {
            if (ref) ref->SelectTrack(i);
        });
        // Entry i must be tile i, the same index that SelectTrack receives.
        levels.levelList.emplace_back(tile);
    }
    // Added after the tiles so that the block is drawn over them.
    BuildStats(*content, levels);
}

}  // namespace

void BuildLevelSelectionPanel(MenuPieces& pieces) {
    PanelPieces levelPanel = Panel(*pieces.panelRoot, "LevelSelection", style::kBackdrop, false);
    pieces.levelPanel = levelPanel.panel;
    // Has to exist before BuildStrip, which writes the scroll content, tiles and stats texts into
    // it.
    auto* levels = levelPanel.panel->gameObject()->AddComponent<game::LevelManager>();
    pieces.levels = levels;
    GameObject& window = *levelPanel.window;
    const Ref<game::MenuManager> menu(pieces.menu);

    GameObject* bar = TopBar(window, style::kTopBarHeight);
    // Back only closes the panel. The call to LevelSelectionBackPressed follows from the close
    // event below, so making it here too would run it twice.
    Button(
        *bar, "Back", "Back", {kLeft, {24.0f, 0.0f}, {170.0f, 62.0f}}, style::kNeutral,
        [menu] {
            if (menu) menu->CloseLastOpenedPanel();
        },
        style::kBodySize - 2);
    Label(*bar, "Title", "SELECT LEVEL", {kCenter, {}, {480.0f, 80.0f}}, style::kHeadingSize,
          engine::TextAnchor::MiddleCenter, style::kPrimary)
        ->fontStyle = engine::FontStyle::Bold;
    BuildStrip(window, *levels);
    // The hint (40 to 80 units up) and Play (22 to 108) both fit in the 120 units that
    // kStripBottom keeps free under the strip.
    Label(window, "Hint", "Swipe for more levels", {kBottomLeft, {40.0f, 40.0f}, {500.0f, 40.0f}}, style::kSmallSize,
          engine::TextAnchor::MiddleLeft, style::kDimText);
    levels->nextButton = Button(
        window, "Play", "PLAY", {kBottomRight, {-40.0f, 22.0f}, {300.0f, 86.0f}}, style::kPrimary,
        [menu] {
            if (menu) menu->PlayPressed();
        },
        style::kHeadingSize + 2);

    // The 3D garage hides behind the level selection, however the panel is left.
    levelPanel.panel->OnOpenEvent.AddListener([menu](game::UiPanel*) {
        if (menu) menu->LevelSelectionPressed();
    });
    levelPanel.panel->OnCloseEvent.AddListener([menu](game::UiPanel*) {
        if (menu) menu->LevelSelectionBackPressed();
    });
}

}  // namespace content
