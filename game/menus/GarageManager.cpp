/*
 * Keeps the truck on show in Globals::selectedCar and routes a change of it through SelectCar,
 * which swaps the models, sets the coin multiplier and refreshes price, bars and lock state. A
 * truck that is not owned may be shown, but UpdateBuyLockGUI then blocks the next button and
 * leaves the saved choice alone. BuyCarPressed marks the shown truck as owned and runs the same
 * update, which then saves it. Start has to run first, as it finds the canvas components and loads
 * the stored choice.
 */
#include "game/menus/GarageManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/menus/audio/AudioManager.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "game/shared/SceneNames.h"

namespace game {

namespace {

constexpr int kAlwaysOwnedCar = 0;

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    // An index outside the list gives null, so one null check covers short lists too.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace

bool GarageManager::IsOwned(int index) {
    return index >= 0 && index < Globals::kCarCount && Globals::availableCars[static_cast<std::size_t>(index)];
}

CarProperty* GarageManager::PropertyOf(int index) const { return At(carProperties, index); }

void GarageManager::ShowModel(int index, bool shown) const {
    const CarProperty* car = PropertyOf(index);
    if (car && car->model) car->model->SetActive(shown);
}

// Without notifying: a card's own event would select the truck again.
void GarageManager::HighlightCard(int index) const {
    if (engine::Toggle* card = At(carButtonListToogle, index)) card->SetIsOnWithoutNotify(true);
    // A group that is hidden does not turn the others off itself.
    for (int i = 0; i < static_cast<int>(carButtonListToogle.size()); ++i)
        if (engine::Toggle* other = At(carButtonListToogle, i); other && i != index) other->SetIsOnWithoutNotify(false);
}

void GarageManager::HideLock(int index) const {
    const ToggleEventTrigger* button = At(carButtonList, index);
    if (button && button->lockImage) button->lockImage->SetActive(false);
}

void GarageManager::Start() {
    if (engine::GameObject* canvas = engine::GameObject::Find(scene_names::kCanvas)) {
        menuManager = canvas->GetComponent<MenuManager>();
        carPropertyDisplay = canvas->GetComponent<CarPropertyDisplay>();
    }
    // Set before the toggle goes on, whose event may call SelectCar: that call would otherwise be
    // stored and replace an earlier selection.
    started = true;
    SaveManager::LoadSelectedCar();
    // Covers a stored index that is out of range as well as a truck that is not owned.
    if (!IsOwned(Globals::selectedCar)) Globals::selectedCar = kAlwaysOwnedCar;
    ShowModel(Globals::selectedCar, true);
    if (engine::Toggle* toggle = At(carButtonListToogle, Globals::selectedCar)) toggle->SetIsOn(true);
    InitCarLocks();
    // The button's toggle may have been on already; the multiplier must match the truck either way.
    SelectCar(earlySelection.value_or(Globals::selectedCar));
    earlySelection.reset();
}

void GarageManager::InitCarLocks() {
    for (int i = 0; i < static_cast<int>(carButtonList.size()); ++i)
        if (IsOwned(i)) HideLock(i);
}

void GarageManager::SelectCar(int index) {
    if (!started) {
        earlySelection = index;
        return;
    }
    CarProperty* car = PropertyOf(index);
    if (!car) {
        engine::Log::Warning("GarageManager: no truck " + std::to_string(index));
        return;
    }
    // Hiding comes first and uses the old index; with the order reversed, selecting the truck
    // already on show would leave it hidden.
    ShowModel(Globals::selectedCar, false);
    Globals::selectedCar = index;
    Globals::coinMultiplier = car->coinIncome;
    ShowModel(index, true);
    HighlightCard(index);
    if (priceText) priceText->text = std::to_string(car->price);
    if (carPropertyDisplay) carPropertyDisplay->Display(car->power, car->maxSpeed, car->coinIncome);
    UpdateBuyLockGUI();
}

void GarageManager::SelectCarL() {
    // Wraps within the three positions: 0 goes to 2, and 2 goes to 1.
    selectIndex = selectIndex <= 0 ? kArrowPositions - 1 : selectIndex - 1;
    SelectCar(selectIndex);
}

void GarageManager::SelectCarR() {
    selectIndex = selectIndex >= kArrowPositions - 1 ? 0 : selectIndex + 1;
    SelectCar(selectIndex);
}

void GarageManager::UpdateBuyLockGUI() {
    const bool owned = IsOwned(Globals::selectedCar);
    if (nextButton) nextButton->SetInteractable(owned);
    if (carLockedPanel) carLockedPanel->SetActive(!owned);
    if (owned) SaveManager::SaveSelectedCar();
}

void GarageManager::BuyCarPressed() {
    const CarProperty* car = PropertyOf(Globals::selectedCar);
    // Owned already: nothing to pay for.
    if (!car || IsOwned(Globals::selectedCar)) return;
    // A balance equal to the price is enough.
    if (Globals::totalCoins < car->price) {
        if (menuManager) menuManager->OpenYouDontHaveEnoughCoinsPanel();
        return;
    }
    Globals::availableCars[static_cast<std::size_t>(Globals::selectedCar)] = true;
    SaveManager::SaveCars();
    SaveManager::AddCoins(-car->price);
    // Runs after the truck is marked as owned, because it reads that mark to open the next button
    // and save the choice.
    UpdateBuyLockGUI();
    HideLock(Globals::selectedCar);
    if (menuManager) menuManager->UpdateTotalCoinsText();
    AudioManager::Instance()->PlayBuy();
}

void GarageManager::SelectOwnedCar() {
    const int shown = Globals::selectedCar;
    if (IsOwned(shown)) return;
    // Loading overwrites Globals::selectedCar, so the shown index is put back before SelectCar,
    // which hides the model found there.
    SaveManager::LoadSelectedCar();
    const int stored = IsOwned(Globals::selectedCar) ? Globals::selectedCar : kAlwaysOwnedCar;
    Globals::selectedCar = shown;
    SelectCar(stored);
}

}  // namespace game
