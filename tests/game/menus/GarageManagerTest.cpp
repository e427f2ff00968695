/*
 * Plays through the main menu's garage: buying, browsing by arrow or card, and leaving again. The
 * tests write the saved values and the ownership list first, then load the menu and open the
 * garage, because the menu takes its state from them. A truck on show is held in the globals and a
 * confirmed choice in the save data; many checks compare the two, since a locked truck may be
 * looked at without being stored. The last test builds a small scene of its own to control when
 * the first selection happens.
 */
#include "game/menus/GarageManager.h"

#include <gtest/gtest.h>

#include <string>

#include "content/menu/GarageTrucks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/menus/CarPropertyDisplay.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveHelper.h"
#include "game/persistence/SaveManager.h"
#include "tests/game/menus/MenuSceneFixture.h"

namespace game_test {
namespace {

using game::CarProperty;
using game::CarPropertyDisplay;
using game::GarageManager;
using game::Globals;
using game::SaveConstants;
using game::SaveHelper;
using game::SaveManager;
using game::ToggleEventTrigger;

constexpr int kRanger = 1;
// Taken from the content table, so the buying test keeps to the exact limit when the price there
// changes.
const int kRangerPrice = content::kGarageTrucks[kRanger].price;

class GarageManagerTest : public MenuSceneFixture {
protected:
    // A bar counts as lit when it is pure white. A bar that is not found counts as unlit, so a
    // wrong row path gives 0.
    static int LitBars(const std::string& row) {
        int lit = 0;
        for (int i = 0; i < CarPropertyDisplay::kBarCount; ++i) {
            const auto* bar = At<engine::Image>(row + "/Bar" + std::to_string(i));
            if (bar && bar->color == engine::Color::white) ++lit;
        }
        return lit;
    }
    static bool LockShown(int truck) { return Shown(paths::TruckButton(truck) + "/Lock"); }
    // The default of -1 tells a balance that was never written from a stored 0.
    static int StoredCoins() { return SaveHelper::LoadInt(SaveConstants::totalCoins, -1); }
};

// Covers the limit from both sides: a balance equal to the price leaves 0 and one coin less leaves
// the balance untouched. Globals, save data and the coin label must agree afterwards.
TEST_F(GarageManagerTest, ABalanceEqualToThePriceBuysTheTruckAndOneCoinLessDoesNot) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case c : {Case{kRangerPrice, true}, Case{kRangerPrice - 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins");
        SaveHelper::DeleteAllKeys();
        SaveHelper::SaveInt(SaveConstants::totalCoins, c.coins);
        // Copies the stored balance into the globals, where the purchase is checked as well.
        // Without it the globals would still hold the balance of the previous case.
        SaveManager::LoadCoins();
        Globals::availableCars = {true, false, false, false, false};
        LoadMenu();
        OpenGarage();
        Click(paths::TruckButton(kRanger));
        ASSERT_TRUE(Shown(paths::kCarLocked));
        EXPECT_EQ(TextAt(paths::kPrice), std::to_string(kRangerPrice));

        Click(paths::kBuy);
        EXPECT_EQ(Globals::availableCars[kRanger], c.bought);
        EXPECT_EQ(IsOpen(paths::kNotEnoughCoins), !c.bought);
        EXPECT_EQ(IsOpen(paths::kGaragePanel), true);
        const int left = c.bought ? 0 : c.coins;
        EXPECT_EQ(Globals::totalCoins, left);
        EXPECT_EQ(StoredCoins(), left);
        EXPECT_EQ(TextAt(paths::kCoinsText), std::to_string(left));
        EXPECT_EQ(SaveHelper::LoadBool(SaveConstants::carAvail + "1", false), c.bought);
        EXPECT_EQ(LockShown(kRanger), !c.bought);
        EXPECT_EQ(Shown(paths::kCarLocked), !c.bought);
        EXPECT_EQ(Clickable(paths::kGarageNext), c.bought);
        // Merely showing the locked truck does not store it, so a refused purchase leaves 0 as the
        // choice, while a successful one stores the new truck at once.
        EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::selectedCar, -1), c.bought ? kRanger : 0);
        if (!c.bought) {
            // The popup lies over the garage, so closing it must uncover the same panel and not
            // lead elsewhere.
            Click(paths::kNotEnoughCoinsOk);
            EXPECT_FALSE(IsOpen(paths::kNotEnoughCoins));
            EXPECT_TRUE(IsOpen(paths::kGaragePanel));
        }
    }
}

TEST_F(GarageManagerTest, BuyingATruckAlreadyOwnedChargesNothing) {
    SaveHelper::SaveInt(SaveConstants::totalCoins, 9000);
    SaveManager::LoadCoins();
    Globals::availableCars = {true, false, true, false, false};
    SaveHelper::SaveInt(SaveConstants::selectedCar, 2);
    LoadMenu();
    OpenGarage();
    ASSERT_EQ(Globals::selectedCar, 2);
    // Calls the handler directly, so the refusal to charge is tested in the handler itself and not
    // in the visibility of the buy button.
    garage->BuyCarPressed();
    EXPECT_EQ(Globals::totalCoins, 9000);
    EXPECT_EQ(StoredCoins(), 9000);
}

// The arrows stay within indices 0 to 2 although there are more trucks. Left from 0 wraps to 2 and
// Right from 2 wraps to 0, and each step starts from where the previous one ended.
TEST_F(GarageManagerTest, TheArrowsCycleThroughTheFirstThreeTrucks) {
    LoadMenu();
    OpenGarage();
    struct Step {
        const char* arrow;
        int shown;
    };
    const Step steps[] = {{paths::kGarageLeft, 2},  {paths::kGarageLeft, 1},  {paths::kGarageLeft, 0},
                          {paths::kGarageRight, 1}, {paths::kGarageRight, 2}, {paths::kGarageRight, 0}};
    for (const Step& step : steps) {
        Click(step.arrow);
        EXPECT_EQ(Globals::selectedCar, step.shown) << step.arrow;
        // Goes through the models of all trucks, including those the arrows skip, so a second
        // model left visible is noticed.
        for (int truck = 0; truck < content::kTruckCount; ++truck)
            EXPECT_EQ(Shown(paths::TruckModel(truck)), truck == step.shown) << "model " << truck;
    }
}

// Exactly the card of the truck on show is highlighted, whether an arrow or a card chose it.
TEST_F(GarageManagerTest, TheCardHighlightFollowsTheTruckOnShow) {
    Globals::availableCars = {true, false, true, false, false};
    SaveHelper::SaveInt(SaveConstants::selectedCar, 2);
    LoadMenu();
    OpenGarage();
    // The repeated cards matter: a second click on a toggle could switch it off and leave the
    // truck on show without a highlight. The step after truck 4 also covers an arrow used from
    // outside the arrows' own range.
    const std::string steps[] = {paths::kGarageRight,   paths::kGarageRight, paths::TruckButton(4),
                                 paths::TruckButton(4), paths::kGarageLeft,  paths::TruckButton(1),
                                 paths::TruckButton(1)};
    EXPECT_TRUE(Highlighted(paths::TruckButton(2)));
    for (const std::string& step : steps) {
        Click(step);
        SCOPED_TRACE(step);
        for (int truck = 0; truck < content::kTruckCount; ++truck)
            EXPECT_EQ(Highlighted(paths::TruckButton(truck)), truck == Globals::selectedCar) << "card " << truck;
    }
    // The loop compares the highlight with the current choice, whatever that is. This fixed value
    // proves that the choice really moved.
    EXPECT_EQ(Globals::selectedCar, 1);
}

TEST_F(GarageManagerTest, TheBarsAndTheMultiplierShowTheChosenTruck) {
    LoadMenu();
    OpenGarage();
    // Counts down so that truck 0 is clicked while another one is on show, which makes its click a
    // real change too.
    for (int truck = content::kTruckCount - 1; truck >= 0; --truck) {
        SCOPED_TRACE(truck);
        Click(paths::TruckButton(truck));
        const content::GarageTruck& data = content::kGarageTrucks[static_cast<std::size_t>(truck)];
        EXPECT_EQ(LitBars(paths::kPowerBars), data.power);
        EXPECT_EQ(LitBars(paths::kSpeedBars), data.maxSpeed);
        EXPECT_EQ(TextAt(paths::kMultiplier), std::to_string(data.coinIncome) + "X");
        EXPECT_EQ(Globals::coinMultiplier, data.coinIncome);
    }
}

// Browsing changes the truck on show and its multiplier straight away, even for a locked truck.
// The save data keeps truck 2, the last one owned and chosen, and the blocked next button stops
// the player from going on with truck 3.
TEST_F(GarageManagerTest, ALockedTruckShowsItsPanelAndBarsNextButKeepsTheStoredChoice) {
    Globals::availableCars = {true, false, true, false, false};
    SaveHelper::SaveInt(SaveConstants::selectedCar, 2);
    LoadMenu();
    OpenGarage();
    EXPECT_FALSE(LockShown(2));
    EXPECT_TRUE(LockShown(3));
    Click(paths::TruckButton(3));
    EXPECT_EQ(Globals::selectedCar, 3);
    EXPECT_EQ(Globals::coinMultiplier, content::kGarageTrucks[3].coinIncome);
    EXPECT_TRUE(Shown(paths::kCarLocked));
    EXPECT_FALSE(Clickable(paths::kGarageNext));
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::selectedCar, -1), 2);
}

// Whatever was on show when the garage is left, the run gets an owned truck and that truck's multiplier.
TEST_F(GarageManagerTest, LeavingTheGarageOnATruckNotOwnedPutsTheOwnedChoiceBack) {
    Globals::availableCars = {true, false, true, false, false};
    SaveHelper::SaveInt(SaveConstants::selectedCar, 2);
    LoadMenu();
    OpenGarage();
    Click(paths::TruckButton(4));
    ASSERT_EQ(Globals::selectedCar, 4);
    // Leaving has to undo the preview completely: the selection, the multiplier and the visible
    // model all return from truck 4 to truck 2.
    Back();
    EXPECT_TRUE(IsOpen(paths::kMainMenu));
    EXPECT_EQ(Globals::selectedCar, 2);
    EXPECT_EQ(Globals::coinMultiplier, content::kGarageTrucks[2].coinIncome);
    EXPECT_TRUE(Shown(paths::TruckModel(2)));
    EXPECT_FALSE(Shown(paths::TruckModel(4)));
}

// Loading the menu alone must set a valid selection. A stored truck that is owned is kept; a
// stored 3 that is not owned falls back to truck 0, and the multiplier follows the truck actually
// used.
TEST_F(GarageManagerTest, TheMultiplierMatchesTheStoredTruckWithoutOpeningTheGarage) {
    struct Case {
        int stored;
        bool owned;
        int expected;
    };
    for (const Case c : {Case{2, true, 2}, Case{3, false, 0}}) {
        SCOPED_TRACE(c.stored);
        SaveHelper::DeleteAllKeys();
        // Truck 0 is owned in both cases. The stored truck's slot is set only if the case owns it,
        // so the first case gives trucks 0 and 2 and the second truck 0 alone.
        Globals::availableCars = {true, false, c.owned && c.stored == 2, c.owned && c.stored == 3, false};
        SaveHelper::SaveInt(SaveConstants::selectedCar, c.stored);
        LoadMenu();
        EXPECT_EQ(Globals::selectedCar, c.expected);
        EXPECT_EQ(Globals::coinMultiplier, content::kGarageTrucks[static_cast<std::size_t>(c.expected)].coinIncome);
    }
}

// A truck button whose toggle is on when it is made selects before the garage has started.
TEST_F(GarageManagerTest, ASelectionBeforeTheGarageStartsEndsAsOneAfterIt) {
    struct Outcome {
        int selected;
        int multiplier;
        std::string price;
        bool nextClickable;
        bool lockedShown;
    };
    // Returns a scene builder that remembers whether the toggle starts switched on. The two scenes
    // are otherwise the same, so a difference in outcome can come only from the time of the
    // selection.
    auto build = [](bool early) {
        return [early] {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<CarPropertyDisplay>();
            auto* manager = engine::GameObject::Create("Garage")->AddComponent<GarageManager>();
            for (int i = 0; i < 3; ++i) {
                auto* car = engine::GameObject::Create("Car" + std::to_string(i))->AddComponent<CarProperty>();
                car->model = car->gameObject();
                // Distinct values per truck make a wrong one visible: truck 2 has price 200 and
                // multiplier 3.
                car->price = 100 * i;
                car->coinIncome = i + 1;
                manager->carProperties.emplace_back(car);
            }
            engine::GameObject* button = engine::GameObject::Create("Button");
            auto* toggle = button->AddComponent<engine::Toggle>();
            // Set silently and before the trigger is added, so the selection comes from the
            // trigger finding the toggle on and not from a change event.
            toggle->SetIsOnWithoutNotify(early);
            auto* trigger = button->AddComponent<ToggleEventTrigger>();
            trigger->onTrueValue.AddListener([manager] { manager->SelectCar(2); });
            manager->nextButton = engine::GameObject::Create("Next")->AddComponent<engine::Button>();
            manager->carLockedPanel = engine::GameObject::Create("Locked");
            manager->priceText = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
        };
    };
    // Indexed by the flag: outcomes[1] is the early selection and outcomes[0] the late one.
    Outcome outcomes[2];
    for (bool early : {true, false}) {
        ResetProcessState();
        // Truck 2 stays locked, so the next button and the locked panel have something to show in
        // the comparison.
        Globals::availableCars[0] = true;
        engine::SceneManager::Register("garage", build(early));
        ASSERT_TRUE(runtime.LoadScene("garage"));
        runtime.Step();
        auto* manager = engine::GameObject::FindObjectOfType<GarageManager>();
        if (!early) manager->SelectCar(2);
        // Both runs take this frame, so they are compared after the same number of steps.
        runtime.Step();
        outcomes[early] = {Globals::selectedCar, Globals::coinMultiplier, manager->priceText->text,
                           manager->nextButton->interactable(), manager->carLockedPanel->activeSelf()};
    }
    // Checks the value itself first, because two runs that are wrong in the same way would still
    // match each other.
    EXPECT_EQ(outcomes[1].selected, 2);
    EXPECT_EQ(outcomes[1].selected, outcomes[0].selected);
    EXPECT_EQ(outcomes[1].multiplier, outcomes[0].multiplier);
    EXPECT_EQ(outcomes[1].price, outcomes[0].price);
    EXPECT_EQ(outcomes[1].nextClickable, outcomes[0].nextClickable);
    EXPECT_EQ(outcomes[1].lockedShown, outcomes[0].lockedShown);
}

}  // namespace
}  // namespace game_test
