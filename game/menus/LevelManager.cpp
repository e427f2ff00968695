/*
 * Start turns each tile into an entry of levelToggles and of Globals::levelToggleTriggers, then
 * InitTrackLocks draws the tiles from Globals::levelStars and preselects one. SelectTrack later
 * reads the shared lists by tile index, so they must stay in step with the tiles. A negative star
 * count means a locked level, 0 an open one without stars. The single stats panel moves from tile
 * to tile, and the choice leaves this class through Globals::SelectLevel.
 */
#include "game/menus/LevelManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/menus/ToggleEventTrigger.h"
#include "game/persistence/Globals.h"
#include "game/shared/SceneNames.h"

namespace game {

namespace {

constexpr const char* kLocked = "Locked";
constexpr std::array<const char*, 3> kStarPaths = {"Block/Stars/star1", "Block/Stars/star2", "Block/Stars/star3"};

std::string Seconds(float value) { return engine::Format::ToString(value, "f2"); }

}  // namespace

// Tiles beyond Globals::kLevelCount are left out, since the stars and best times are indexed by
// tile.
int LevelManager::tileCount() const { return std::min(static_cast<int>(levelList.size()), Globals::kLevelCount); }

engine::Toggle* LevelManager::ToggleAt(int index) const {
    return index >= 0 && index < static_cast<int>(levelToggles.size())
               ? levelToggles[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void LevelManager::Start() {
    if (engine::GameObject* canvas = engine::GameObject::Find(scene_names::kCanvas))
        menuManager = canvas->GetComponent<MenuManager>();
    levelToggles.clear();
    // The list lives in Globals and outlasts this object, so entries from an earlier visit are
    // dropped first.
    Globals::levelToggleTriggers.clear();
    for (const engine::Ref<engine::GameObject>& tile : levelList) {
        levelToggles.emplace_back(tile ? tile->GetComponent<engine::Toggle>() : nullptr);
        const ToggleEventTrigger* record = tile ? tile->GetComponent<ToggleEventTrigger>() : nullptr;
        if (!record) engine::Log::Warning("LevelManager: a level tile has no level record");
        // An empty record still takes the slot; skipping it would shift the later records to the
        // wrong tiles.
        Globals::levelToggleTriggers.push_back(record ? record->levelRecord() : LevelRecord{});
    }
    // From here SelectTrack acts at once, also for calls that come from toggles switched on by
    // InitTrackLocks.
    started = true;
    InitTrackLocks();
    // Comes after the preselection, so that the earlier request wins.
    if (earlySelection) SelectTrack(*earlySelection);
    earlySelection.reset();
}

void LevelManager::ShowTileState(int index, int stars) {
    engine::GameObject* tile = levelList[static_cast<std::size_t>(index)].get();
    if (!tile) return;
    if (stars >= 0) {
        if (engine::Transform* lock = tile->transform()->Find(kLocked)) lock->gameObject()->SetActive(false);
    }
    for (std::size_t star = 0; star < kStarPaths.size(); ++star) {
        // With 2 stars, indices 0 and 1 turn gold and 2 is skipped; a locked tile at -1 skips all
        // three.
        if (stars <= static_cast<int>(star)) continue;
        engine::Transform* image = tile->transform()->Find(kStarPaths[star]);
        if (auto* picture = image ? image->GetComponent<engine::Image>() : nullptr) picture->color = kStarGold;
    }
    if (stars < 0) {
        if (engine::Toggle* toggle = ToggleAt(index)) toggle->SetInteractable(false);
    }
}

void LevelManager::InitTrackLocks() {
    const int count = tileCount();
    if (count == 0) return;
    for (int i = 0; i < count; ++i) ShowTileState(i, Globals::levelStars[static_cast<std::size_t>(i)]);
    // The last tile is right when no level is locked; the loop below moves the choice if it finds
    // a locked one.
    const int last = count - 1;
    if (engine::Toggle* toggle = ToggleAt(last)) toggle->SetIsOn(true);
    PlaceStats(last);

    int reached = last;
    for (int i = 0; i < count; ++i) {
        if (Globals::levelStars[static_cast<std::size_t>(i)] >= 0) continue;
        // Takes the tile before the first locked one: stars 3, 1, -1 give tile 1. If tile 0 itself
        // is locked, the result stays at 0.
        reached = std::max(i - 1, 0);
        if (engine::Toggle* toggle = ToggleAt(reached)) toggle->SetIsOn(true);
        // The two are equal when there is a single, locked tile, which must not be switched off
        // again.
        if (reached != last) {
            if (engine::Toggle* toggle = ToggleAt(last)) toggle->SetIsOn(false);
        }
        PlaceStats(reached);
        break;
    }

    // Tile 5 gives x = 387 - 305 * 5 = -1138; tiles past 18 scroll like 18, and tiles 0 and 1
    // leave the strip where it is.
    const int scrolled = std::min(reached, kLastScrolledTile);
    if (scrolled >= kFirstScrolledTile && levelScrollContent) {
        const engine::Vector2 position = levelScrollContent->anchoredPosition();
        levelScrollContent->SetAnchoredPosition(
            {kScrollStart - kTileSpacing * static_cast<float>(scrolled), position.y});
    }
}

void LevelManager::SelectTrack(int index) {
    if (!started) {
        earlySelection = index;
        return;
    }
    if (index < 0 || index >= tileCount() || index >= static_cast<int>(Globals::levelToggleTriggers.size())) {
        engine::Log::Warning("LevelManager: no level " + std::to_string(index));
        return;
    }
    // A locked level just blocks the next button; Globals and the stats keep the previous choice.
    if (Globals::levelStars[static_cast<std::size_t>(index)] < 0) {
        SetNextClickable(false);
        return;
    }
    const LevelRecord& record = Globals::levelToggleTriggers[static_cast<std::size_t>(index)];
    Globals::SelectLevel(index, record);
    SetNextClickable(true);
    UpdateLevelStats(index);
}

void LevelManager::SetNextClickable(bool clickable) {
    if (nextButton) nextButton->SetInteractable(clickable);
}

void LevelManager::PlaceStats(int index) {
    if (!statsMain || index < 0 || index >= static_cast<int>(levelList.size())) return;
    engine::GameObject* tile = levelList[static_cast<std::size_t>(index)].get();
    if (!tile) return;
    statsMain->transform()->SetParent(tile->transform(), false);
    statsMain->transform()->SetLocalPosition(engine::Vector3::zero);
}

void LevelManager::UpdateLevelStats(int index) {
    if (index < 0 || index >= static_cast<int>(Globals::levelToggleTriggers.size()) || index >= Globals::kLevelCount)
        return;
    PlaceStats(index);
    const LevelRecord& record = Globals::levelToggleTriggers[static_cast<std::size_t>(index)];
    if (statsMainStars1Text) statsMainStars1Text->text = Seconds(record.timeTo1Stars);
    if (statsMainStars2Text) statsMainStars2Text->text = Seconds(record.timeTo2Stars);
    if (statsMainStars3Text) statsMainStars3Text->text = Seconds(record.timeTo3Stars);
    if (statsMainYourBestText)
        statsMainYourBestText->text = Globals::BestTimeText(Globals::levelBestTimes[static_cast<std::size_t>(index)]);
}

}  // namespace game
