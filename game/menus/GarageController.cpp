/*
 * Runs the garage: browsing, buying and choosing a vehicle. Start builds the vehicle list, gives
 * the first-run gift and then calls Refresh, which redraws the points, price and buy button from
 * the saved state. Next, Previous and Buy change the selection or the save and call Refresh
 * afterwards, while Play and the two mode methods store the choice and load a scene. Points and
 * unlocks live in SaveController, whose OnCoinChange event keeps the points text current while
 * this component is enabled.
 */
#include "game/menus/GarageController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/HUDController.h"
#include "game/persistence/SaveController.h"
#include "game/persistence/VersionController.h"
#include "game/services/TovraSdk.h"
#include "game/shared/SceneNames.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GarageController::Start() {
    _instance = this;
    BuildVehicles();
    FirstRun();
    Refresh();
    VersionController* holder = VersionController::instance.get();
    // The arrow sprites are replaced as a pair, so a holder with only one of them leaves both
    // arrows as they are.
    if (holder && holder->Garage_Left && holder->Garage_Right) {
        if (Gar_Left) Gar_Left->overrideSprite = holder->Garage_Left;
        if (Gar_Right) Gar_Right->overrideSprite = holder->Garage_Right;
    }
    SetActive(XuanChe, true);
    if (!HUDController::IsBackFormHUD) {
        SetActive(cheku, true);
        SetActive(ModeSelect, false);
    }
    SetActive(ADImage, false);
}

void GarageController::BuildVehicles() {
    VersionController* holder = VersionController::instance.get();
    if (!holder || !holder->ShowCars) {
        engine::Log::Warning("GarageController: no garage set to show");
        return;
    }
    engine::GameObject* set = engine::Object::Instantiate(holder->ShowCars);
    if (!vehicles.empty() || !set) return;
    // A child's index becomes its vehicle number, which selects its price and its saved unlock.
    // Reordering the children of the set therefore changes what each one costs and whether it
    // counts as owned.
    for (int i = 0; i < set->transform()->childCount(); ++i)
        vehicles.emplace_back(set->transform()->GetChild(i)->gameObject());
    if (VehicleCount() > static_cast<int>(prices.size()))
        engine::Log::Warning("GarageController: vehicles beyond the price list are not for sale");
}

void GarageController::FirstRun() {
    if (engine::Prefs::GetInt(kFirstRunKey, 0) != 0) return;
    SaveController::UnlockVehicle(0);
    // SavePoints takes a change in points, not a new total: Buy passes it the negated price.
    SaveController::SavePoints(kFirstRunPointsPerLevel * SaveController::GetLevels());
    engine::Prefs::SetInt(kFirstRunKey, 1);
}

void GarageController::OnEnable() {
    // Removing first keeps a single subscription even if an enable was not paired with a disable.
    SaveController::OnCoinChange.Unsubscribe(this, &GarageController::OnCoinChange);
    SaveController::OnCoinChange.Subscribe(this, &GarageController::OnCoinChange);
}

void GarageController::OnDisable() { SaveController::OnCoinChange.Unsubscribe(this, &GarageController::OnCoinChange); }

int GarageController::PriceOf(int vehicle) const {
    // A negative price means not for sale, which Buy and Refresh both test. A price of 0 is still
    // valid, so a vehicle can be on offer for nothing.
    if (vehicle < 0 || vehicle >= static_cast<int>(prices.size())) return -1;
    return prices[static_cast<std::size_t>(vehicle)];
}

bool GarageController::IsUnlocked(int vehicle) { return SaveController::IsVehicleUnlocked(vehicle) == 1; }

void GarageController::Next() {
    if (VehicleCount() == 0) return;
    // Wraps at the end: with five vehicles the selection goes from 4 to 0, and Previous takes it
    // from 0 to 4.
    selected = selected + 1 >= VehicleCount() ? 0 : selected + 1;
    Refresh();
}

void GarageController::Previous() {
    // Without this return an empty list would set the selection to -1.
    if (VehicleCount() == 0) return;
    selected = selected - 1 < 0 ? VehicleCount() - 1 : selected - 1;
    Refresh();
}

void GarageController::Buy() {
    const int price = PriceOf(selected);
    // An owned vehicle is never charged again, whatever shows the buy button.
    if (price < 0 || IsUnlocked(selected)) {
        Refresh();
        return;
    }
    // A balance equal to the price is enough, since only a smaller one is refused.
    if (SaveController::GetPoints() < price) {
        showToast(kNotEnoughMoney);
    } else {
        SaveController::SavePoints(-price);
        SaveController::UnlockVehicle(selected);
    }
    Refresh();
}

void GarageController::Play() {
    // Browsing can rest on a locked vehicle, and this keeps such a vehicle from being saved as the
    // selected one.
    if (!IsUnlocked(selected)) return;
    SaveController::SetSelectedVehicle(selected);
    SetActive(XuanChe, false);
    levelmode();
}

void GarageController::levelmode() {
    SaveController::SetLevelMode();
    engine::SceneManager::LoadScene(scene_names::kFrontBSelectLevel);
}

void GarageController::freemode() {
    SaveController::SetFreeMode();
    SetActive(Loading, true);
    engine::SceneManager::LoadScene(scene_names::kFrontBGame);
}

void GarageController::WatchAd() {
    // The amount travels with the request, so a reward arriving after the garage has gone is still paid.
    TovraSdk::ShowVideoAd([points = freePoints] { SaveController::SavePoints(points); });
}

void GarageController::FreePoints() { SaveController::SavePoints(freePoints); }

void GarageController::Refresh() {
    if (pointsText) pointsText->text = std::to_string(SaveController::GetPoints());
    // Cleared first because the loop writes a price only for a vehicle on sale above 0; an owned
    // or free one would otherwise keep the previous price.
    if (priceText) priceText->text.clear();
    for (int i = 0; i < VehicleCount(); ++i) {
        const engine::Ref<engine::GameObject>& vehicle = vehicles[static_cast<std::size_t>(i)];
        if (vehicle) vehicle->SetActive(i == selected);
        // The buy button is shared, so only the selected vehicle may decide its state; otherwise
        // the last one in the list would.
        if (i != selected) continue;
        const int price = PriceOf(i);
        const bool forSale = !IsUnlocked(i) && price >= 0;
        SetActive(buyButton, forSale);
        if (forSale && price > 0 && priceText) priceText->text = std::to_string(price);
    }
}

void GarageController::OnCoinChange() {
    if (pointsText) pointsText->text = std::to_string(SaveController::GetPoints());
}

engine::Transform* GarageController::CurrentVehicle() const {
    // An empty list puts even selection 0 out of range, so callers must expect null.
    if (selected < 0 || selected >= VehicleCount()) return nullptr;
    engine::GameObject* vehicle = vehicles[static_cast<std::size_t>(selected)].get();
    return vehicle ? vehicle->transform() : nullptr;
}

void GarageController::showToast(const std::string& message) { TovraSdk::showToast(message); }

// Shows the message for kFadeSeconds and then hides it, with no gradual change. The reference is
// tested again after the wait because the object may have gone in the meantime.
engine::Routine GarageController::FadeIn() {
    if (notEnoughMoney) notEnoughMoney->SetEnabled(true);
    co_await engine::Wait::Seconds(kFadeSeconds);
    if (notEnoughMoney) notEnoughMoney->SetEnabled(false);
}

}  // namespace game
