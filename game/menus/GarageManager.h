#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/CarProperty.h"
#include "game/menus/CarPropertyDisplay.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ToggleEventTrigger.h"

namespace game {

// Front-end A's garage: shows one truck with its price, bars and multiplier, buys locked trucks for coins and
// keeps the chosen one.
class GarageManager : public engine::Behaviour {
public:
    // The arrows cycle through the first three trucks.
    static constexpr int kArrowPositions = 3;

    std::vector<engine::Ref<CarProperty>> carProperties;
    std::vector<engine::Ref<ToggleEventTrigger>> carButtonList;
    std::vector<engine::Ref<engine::Toggle>> carButtonListToogle;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::GameObject> carLockedPanel;
    engine::Ref<engine::Text> priceText;
    engine::Ref<MenuManager> menuManager;
    engine::Ref<CarPropertyDisplay> carPropertyDisplay;
    int selectIndex = 0;

    // A selection made before the garage has started is carried out when it starts.
    void SelectCar(int index);
    void SelectCarL();
    void SelectCarR();
    void BuyCarPressed();
    void InitCarLocks();
    void UpdateBuyLockGUI();
    // Leaving the garage with a truck that is not owned on show puts the stored (owned) choice back, so no run
    // starts with a truck the player does not have.
    void SelectOwnedCar();

protected:
    void Start() override;

private:
    CarProperty* PropertyOf(int index) const;
    void ShowModel(int index, bool shown) const;
    void HighlightCard(int index) const;
    void HideLock(int index) const;
    static bool IsOwned(int index);

    bool started = false;
    std::optional<int> earlySelection;
};

}  // namespace game
