/*
 * Tests the game's progress store: levels, vehicles, points, game mode and the change-car state.
 * Progress goes through SaveController into plain integer preferences, which the tests also read
 * directly by key to hold the stored names in place. Mode, hit points and change-car state live in
 * static fields instead and are not read back from the store. Each test starts with an empty store
 * and with those fields reset.
 */
#include "game/persistence/SaveController.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Prefs.h"
#include "tests/game/persistence/PrefsSandbox.h"

namespace game_test {
namespace {

using engine::Prefs;
using game::SaveController;

class SaveControllerTest : public PrefsSandbox {
protected:
    // The process-wide fields start at these values in every process.
    void SetUp() override {
        PrefsSandbox::SetUp();
        // Static fields outlive a test. Without this reset, a mode or hit points set by one test
        // would still be there in the next one run in the same process.
        SaveController::game_type = 0;
        SaveController::car_hp = 0;
        SaveController::change_car_state = SaveController::NORMAL_STATE;
    }
    void TearDown() override {
        // The event is static too, and a listener here captures locals by reference. It has to go
        // before another test raises the event.
        SaveController::OnCoinChange.Clear();
        PrefsSandbox::TearDown();
    }
};

TEST_F(SaveControllerTest, AFreshStoreHasOnlyLevelZeroAndNoVehicleOrPoints) {
    EXPECT_EQ(SaveController::GetLevels(), 0);
    EXPECT_EQ(SaveController::GetSelectedLevel(), 0);
    EXPECT_EQ(SaveController::GetPoints(), 0);
    EXPECT_EQ(SaveController::GetSelectedVehicle(), 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(SaveController::IsVehicleUnlocked(i), 0);
    EXPECT_FALSE(SaveController::IsFreeMode());
    EXPECT_FALSE(SaveController::IsLevelMode());
    EXPECT_TRUE(SaveController::IsChangeCarNormalState());
}

TEST_F(SaveControllerTest, ProgressIsStoredUnderPlainIntegerKeysAndSurvivesARestart) {
    SaveController::SaveLevel(4);
    SaveController::SaveSelectedLevel(3);
    SaveController::UnlockVehicle(0);
    SaveController::UnlockVehicle(12);
    SaveController::SavePoints(1200);
    SaveController::SetSelectedVehicle(12);

    // Reads past SaveController on purpose: renaming a key would lose the progress of existing
    // players. A vehicle's key ends in its index, so vehicle 12 is under "vehicle_12".
    EXPECT_EQ(Prefs::GetInt("levels"), 4);
    EXPECT_EQ(Prefs::GetInt("selected_level"), 3);
    EXPECT_EQ(Prefs::GetInt("vehicle_0"), 1);
    EXPECT_EQ(Prefs::GetInt("vehicle_12"), 1);
    EXPECT_EQ(Prefs::GetInt("points"), 1200);
    EXPECT_EQ(Prefs::GetInt("selected_vehicle"), 12);

    Restart();
    EXPECT_EQ(SaveController::GetLevels(), 4);
    EXPECT_EQ(SaveController::GetSelectedLevel(), 3);
    EXPECT_EQ(SaveController::IsVehicleUnlocked(12), 1);
    EXPECT_EQ(SaveController::IsVehicleUnlocked(1), 0);
    EXPECT_EQ(SaveController::GetPoints(), 1200);
    EXPECT_EQ(SaveController::GetSelectedVehicle(), 12);
}

TEST_F(SaveControllerTest, SaveLevelWithoutArgumentUnlocksTheNextLevel) {
    // Each call stores the current level plus one: 0 becomes 1, then 2.
    SaveController::SaveLevel();
    SaveController::SaveLevel();
    EXPECT_EQ(SaveController::GetLevels(), 2);
}

TEST_F(SaveControllerTest, LockVehicleTakesOwnershipBack) {
    SaveController::UnlockVehicle(2);
    SaveController::LockVehicle(2);
    EXPECT_EQ(SaveController::IsVehicleUnlocked(2), 0);
    // Locking writes 0 and keeps the key, so the presence of a key does not mean ownership; only
    // its value does.
    EXPECT_TRUE(Prefs::HasKey("vehicle_2"));
}

TEST_F(SaveControllerTest, SavePointsAddsToTheWalletAndRaisesOnCoinChangeOnce) {
    int raised = 0;
    int walletSeen = 0;
    SaveController::OnCoinChange.Subscribe(nullptr, "count", [&] {
        ++raised;
        walletSeen = SaveController::GetPoints();
    });
    SaveController::SavePoints(1200);
    // Discards the event of the first save, so the count below belongs to the -500 alone: 1200 -
    // 500 = 700.
    raised = 0;
    SaveController::SavePoints(-500);
    EXPECT_EQ(SaveController::GetPoints(), 700);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(walletSeen, 700) << "raised after the wallet is stored";

    SaveController::SavePoints(-1000);
    EXPECT_EQ(SaveController::GetPoints(), -300) << "the wallet is not limited";
}

TEST_F(SaveControllerTest, WalletSaturatesInsteadOfWrappingAround) {
    SaveController::SavePoints(INT_MAX);
    // The sum is held at INT_MAX.
    SaveController::SavePoints(10);
    EXPECT_EQ(SaveController::GetPoints(), INT_MAX);
    // INT_MAX + INT_MIN is -1, which fits. Only the second INT_MIN goes below the range and is
    // held at INT_MIN.
    SaveController::SavePoints(INT_MIN);
    SaveController::SavePoints(INT_MIN);
    EXPECT_EQ(SaveController::GetPoints(), INT_MIN);
}

TEST_F(SaveControllerTest, GameModesAndHitPoints) {
    SaveController::SetFreeMode();
    EXPECT_TRUE(SaveController::IsFreeMode());
    EXPECT_FALSE(SaveController::IsLevelMode());
    EXPECT_EQ(SaveController::car_hp, 100);

    // A value other than 100 shows which mode touches the hit points: level mode leaves 40, free
    // mode sets 100 again.
    SaveController::car_hp = 40;
    SaveController::SetLevelMode();
    EXPECT_FALSE(SaveController::IsFreeMode());
    EXPECT_TRUE(SaveController::IsLevelMode());
    EXPECT_EQ(SaveController::game_type, SaveController::LEVEL_MODE);
    EXPECT_EQ(SaveController::car_hp, 40) << "level mode leaves the hit points alone";

    SaveController::SetFreeMode();
    EXPECT_EQ(SaveController::car_hp, 100);
}

TEST_F(SaveControllerTest, ChangeCarState) {
    SaveController::SetChangeCarState();
    EXPECT_TRUE(SaveController::IsChangeCarState());
    EXPECT_FALSE(SaveController::IsChangeCarNormalState());
    SaveController::SetChangeCarNormalState();
    EXPECT_FALSE(SaveController::IsChangeCarState());
    EXPECT_TRUE(SaveController::IsChangeCarNormalState());
}

}  // namespace
}  // namespace game_test
